/*
 * Connects the analytics trackers to the usage-analytics package. The adapter forwards
 * configuration and events to a package instance, and the options are read from a property-list
 * resource. The tracker configures the package once in its constructor and then passes on each
 * event. The package drops events logged before configuration, so construction must succeed before
 * any event is tracked.
 */
#include "App/Analytics/FirebaseTracker.h"

#include "App/Config/FatalError.h"

#include "Foundation/Bundle.h"
#include "Foundation/PropertyList.h"

namespace app {

FirebaseAdapter::FirebaseAdapter() : FirebaseAdapter(UsageAnalyticsPackage::shared()) {}

FirebaseAdapter::FirebaseAdapter(UsageAnalyticsPackage& package) : package_(package) {}

void FirebaseAdapter::configure(const AnalyticsOptions& options)
{
    package_.configure(options);
}

void FirebaseAdapter::logEvent(const std::string& name, const AnalyticsParams& parameters)
{
    package_.logEvent(name, parameters);
}

std::optional<AnalyticsOptions> analyticsOptions(const std::string& name, const foundation::Bundle& bundle)
{
    const auto path = bundle.pathForResource(name, "plist");
    if (!path) {
        return std::nullopt;
    }
    const auto dictionary = foundation::PropertyList::readDictionary(*path);
    if (!dictionary) {
        return std::nullopt;
    }
    // Looks up a key and yields its text, or null when the key is absent or when
    // get<std::string>() yields none.
    const auto text = [&](std::string_view key) -> const std::string* {
        const auto found = dictionary->find(key);
        return found == dictionary->end() ? nullptr : found->second.get<std::string>();
    };
    const auto* appID = text("appID");
    const auto* apiKey = text("apiKey");
    // Both keys are required; a resource lacking either one gives no options, and the tracker then
    // raises a fatal error.
    if (appID == nullptr || apiKey == nullptr) {
        return std::nullopt;
    }
    return AnalyticsOptions{*appID, *apiKey};
}

FirebaseTracker::FirebaseTracker(const std::string& analyticsPlistName, std::shared_ptr<FirebaseAnalytics> firebase,
                                 std::shared_ptr<const foundation::Bundle> bundle)
{
    // A null bundle means the app's main bundle.
    const auto options = analyticsOptions(analyticsPlistName, bundle ? *bundle : *foundation::Bundle::main());
    if (!options) {
        fatalError("Build Error: Unable to configure Firebase.");
    }
    firebase_ = std::move(firebase);
    firebase_->configure(*options);
}

void FirebaseTracker::track(const AnalyticsEvent& event)
{
    auto parameters = event.params();
    // Only the presence of a key counts; a present key keeps its value.
    parameters.try_emplace("action", "successful");
    parameters.try_emplace("screen_name", "undefined");
    // Example: a SearchEvent already has "action": "airportSearch", so only "screen_name":
    // "undefined" is added before the event is logged.
    firebase_->logEvent(event.name(), parameters);
}

} // namespace app
