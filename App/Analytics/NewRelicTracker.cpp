/*
 * Forwards events to the monitoring package as breadcrumbs, after renaming each parameter key that
 * is in the restricted list by adding a prefix. The static start() must run first, because the
 * package drops breadcrumbs until it has been started.
 */
#include "App/Analytics/NewRelicTracker.h"

#include "App/Analytics/StandInPackages.h"

#include <array>
#include <string_view>

namespace app {

NewRelicAdapter::NewRelicAdapter() : NewRelicAdapter(MonitoringPackage::shared()) {}

NewRelicAdapter::NewRelicAdapter(MonitoringPackage& package) : package_(package) {}

void NewRelicAdapter::start(const std::string& withApplicationToken)
{
    MonitoringPackage::shared().start(withApplicationToken);
}

void NewRelicAdapter::recordBreadcrumb(const std::string& name, const AnalyticsParams& attributes)
{
    package_.recordBreadcrumb(name, attributes);
}

namespace {
constexpr std::string_view prefix = "app_";
constexpr std::array<std::string_view, 1> restrictedKeys = {"category"};
} // namespace

NewRelicTracker::NewRelicTracker(std::shared_ptr<NewRelicIntegration> newRelic) : newRelic_(std::move(newRelic)) {}

void NewRelicTracker::track(const AnalyticsEvent& event)
{
    auto attributes = event.params();
    // Example: SearchEvent's {"category": "UI_airport_name"} becomes {"app_category":
    // "UI_airport_name"}; assigning through operator[] overwrites any "app_category" key that is
    // already there.
    for (const auto key : restrictedKeys) {
        const auto found = attributes.find(std::string(key));
        if (found == attributes.end()) {
            continue;
        }
        auto value = std::move(found->second);
        attributes.erase(found);
        attributes[std::string(prefix) + std::string(key)] = std::move(value);
    }
    newRelic_->recordBreadcrumb(event.name(), attributes);
}

} // namespace app
