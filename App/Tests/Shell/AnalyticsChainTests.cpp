/*
 * Exercises SessionInfoAnalyticsDecorator over a FirebaseTracker and a NewRelicTracker whose
 * recording packages both append to one shared Calls list. The expected vectors therefore fix both
 * the parameters each package receives and the order of delivery. The decorator adds language_code
 * and logged_in from two session observables before handing the event on, and each tracker then
 * applies its own rewrite. The last test shows that a tracked event waits for values from both
 * streams, is dropped once the decorator is destroyed, and is never sent if a stream fails.
 */
#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/FirebaseTracker.h"
#include "App/Analytics/NewRelicTracker.h"
#include "App/Analytics/ScreenEvent.h"
#include "App/Analytics/SessionInfoAnalyticsDecorator.h"

#include "Foundation/Bundle.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Testing/TemporaryDirectory.h"
#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Subjects/PublishSubject.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using foundation::testing::TemporaryDirectory;

// One package call: the receiving package, the event name and the exact parameters. The defaulted
// == lets whole vectors be compared in one assertion.
struct Call {
    std::string package;
    std::string name;
    AnalyticsParams params;
    bool operator==(const Call&) const = default;
};

// Both recording packages hold this by reference, so their calls interleave in one list in
// delivery order.
struct Calls {
    std::vector<Call> list;
};

// Records each logEvent under "usage"; configure does nothing here.
struct RecordingFirebase final : FirebaseAnalytics {
    explicit RecordingFirebase(Calls& calls) : calls(calls) {}
    Calls& calls;
    void configure(const AnalyticsOptions&) override {}
    void logEvent(const std::string& name, const AnalyticsParams& parameters) override
    {
        calls.list.push_back({"usage", name, parameters});
    }
};

struct RecordingNewRelic final : NewRelicIntegration {
    explicit RecordingNewRelic(Calls& calls) : calls(calls) {}
    Calls& calls;
    void recordBreadcrumb(const std::string& name, const AnalyticsParams& attributes) override
    {
        calls.list.push_back({"monitoring", name, attributes});
    }
};

// Supplies its own language_code and logged_in so the test can show the decorator's session values
// replace them. It also supplies a category key so the monitoring tracker's renaming is visible.
struct OwnParamsEvent final : AnalyticsEvent {
    std::string name() const override { return "custom"; }
    AnalyticsParams params() const override
    {
        return {{"language_code", "xx"}, {"logged_in", "maybe"}, {"category", "c"}};
    }
};

// The chain the coordinator sets up: the decorator over the usage-analytics tracker, then the
// monitoring tracker, with the session streams as subjects.
class AnalyticsChainTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        const foundation::PropertyList options(
            foundation::PropertyList::Dictionary{{"appID", "app"}, {"apiKey", "key"}});
        // FirebaseTracker reads this AnalyticsOptions resource from the bundle folder while it is
        // constructed. ASSERT_FALSE expects the write to report no error.
        ASSERT_FALSE(options.xmlData().writeAtomically(folder.path() / "AnalyticsOptions.plist"));
        auto bundle = std::make_shared<foundation::Bundle>(folder.path());
        decorator = SessionInfoAnalyticsDecorator::make(
            {std::make_shared<FirebaseTracker>("AnalyticsOptions", std::make_shared<RecordingFirebase>(calls), bundle),
             std::make_shared<NewRelicTracker>(std::make_shared<RecordingNewRelic>(calls))},
            isLoggedIn.asObservable(), language.asObservable());
    }

    TemporaryDirectory folder;
    Calls calls;
    // BehaviorSubjects replay their latest value to new subscribers, so the decorator has a
    // session pair from the start and forwards at once.
    rx::BehaviorSubject<bool> isLoggedIn{true};
    rx::BehaviorSubject<domain::Language> language{domain::Language("de")};
    std::shared_ptr<SessionInfoAnalyticsDecorator> decorator;
};

TEST_F(AnalyticsChainTests, EachPackageReceivesTheDecoratedEventDuringTheCall)
{
    decorator->track(ScreenEvent(ScreenEvent::Screen::home));
    decorator->track(SearchEvent("P"));
    decorator->track(LogoutEvent());

    // For each event the usage package is called before monitoring, following the tracker list
    // order. Usage adds action "successful" and screen_name "undefined" where they are absent.
    // Monitoring renames category to app_category and adds neither.
    const std::vector<Call> expected = {
        {"usage", "screenView",
         {{"screen_name", "HOME"}, {"language_code", "de"}, {"logged_in", "logged-in"}, {"action", "successful"}}},
        {"monitoring", "screenView", {{"screen_name", "HOME"}, {"language_code", "de"}, {"logged_in", "logged-in"}}},
        {"usage", "search",
         {{"category", "UI_airport_name"}, {"action", "airportSearch"}, {"label", "P"}, {"language_code", "de"},
          {"logged_in", "logged-in"}, {"screen_name", "undefined"}}},
        {"monitoring", "search",
         {{"app_category", "UI_airport_name"}, {"action", "airportSearch"}, {"label", "P"}, {"language_code", "de"},
          {"logged_in", "logged-in"}}},
        {"usage", "logout",
         {{"language_code", "de"}, {"logged_in", "logged-in"}, {"action", "successful"}, {"screen_name", "undefined"}}},
        {"monitoring", "logout", {{"language_code", "de"}, {"logged_in", "logged-in"}}},
    };
    EXPECT_EQ(calls.list, expected);
}

TEST_F(AnalyticsChainTests, SessionValuesOfTheMomentReplaceTheEventsOwn)
{
    // Both subjects change before tracking, so the decorator must read the values current at track
    // time; false is reported as "logged-out".
    isLoggedIn.onNext(false);
    language.onNext(domain::Language("fr"));
    decorator->track(OwnParamsEvent());

    // The event's own "xx" and "maybe" are gone, because session values win over event parameters
    // of the same name.
    const std::vector<Call> expected = {
        {"usage", "custom",
         {{"language_code", "fr"}, {"logged_in", "logged-out"}, {"category", "c"}, {"action", "successful"},
          {"screen_name", "undefined"}}},
        {"monitoring", "custom", {{"language_code", "fr"}, {"logged_in", "logged-out"}, {"app_category", "c"}}},
    };
    EXPECT_EQ(calls.list, expected);
}

TEST_F(AnalyticsChainTests, NothingIsForwardedWithoutAPairOrOnceTheDecoratorIsGone)
{
    // PublishSubjects hold no current value, so the decorator has nothing to decorate with until
    // each stream emits.
    rx::PublishSubject<bool> pendingFlag;
    rx::PublishSubject<domain::Language> pendingLanguage;
    auto waiting = SessionInfoAnalyticsDecorator::make(
        {std::make_shared<NewRelicTracker>(std::make_shared<RecordingNewRelic>(calls))}, pendingFlag.asObservable(),
        pendingLanguage.asObservable());

    // Tracked before either stream has emitted, so this event is held until both have values.
    waiting->track(LogoutEvent());
    pendingFlag.onNext(true);
    EXPECT_TRUE(calls.list.empty()) << "half a pair";

    pendingLanguage.onNext(domain::Language("en"));
    ASSERT_EQ(calls.list.size(), 1u) << "the pair completes the wait";
    // Later emissions must not deliver the held event a second time.
    pendingLanguage.onNext(domain::Language("de"));
    pendingFlag.onNext(false);
    EXPECT_EQ(calls.list.size(), 1u) << "only the first pair counts";

    // With PublishSubjects this event finds no replayed values and is still waiting when the
    // decorator is destroyed. The emissions that follow must not deliver it.
    waiting->track(LogoutEvent());
    waiting.reset();
    pendingFlag.onNext(true);
    pendingLanguage.onNext(domain::Language("en"));
    EXPECT_EQ(calls.list.size(), 1u) << "decorator gone";

    // A stream that errors before emitting leaves the event undelivered, even though language is a
    // BehaviorSubject that already has a value.
    rx::PublishSubject<bool> failing;
    auto failed = SessionInfoAnalyticsDecorator::make(
        {std::make_shared<NewRelicTracker>(std::make_shared<RecordingNewRelic>(calls))}, failing.asObservable(),
        language.asObservable());
    failed->track(LogoutEvent());
    failing.onError(std::make_exception_ptr(std::runtime_error("no session")));
    EXPECT_EQ(calls.list.size(), 1u) << "a failed stream";
}

} // namespace
} // namespace app
