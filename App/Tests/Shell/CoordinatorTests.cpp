/*
 * Drives AppCoordinator through FakeAppEnvironment. Each navigator call is recorded as a step
 * string, each loading state is kept, and each service call lands in the fakes' log. Tests seed
 * the fake authentication and localisation subjects before or after launch. They then call begin,
 * suspend or resume and process queued UI events before checking the records. Construction order,
 * the session, language and sign-out monitors, first-run sign-out, loading-state replay, failure
 * handling and the periodic-update and device-identifier options are all checked this way.
 */
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Tests/Shell/FakeAppEnvironment.h"

#include "Domain/Tests/Fixtures.h"

#include "PhoneUI/App/Window.h"
#include "PhoneUI/Testing/UITest.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/Recorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace app {
namespace {

using domain::AuthenticationState;
using testing::Steps;
using L = LoadingState;

class CoordinatorTests : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        // Building a coordinator installs trackers on the process-wide analytics service, so the
        // previous list is saved here and put back in TearDown.
        previousTrackers = Assembly::analyticsService().analyticsTracers;
        window = std::make_unique<ui::Window>();
    }
    void TearDown() override
    {
        // The coordinator was made over *window, so it is released before the window.
        coordinator.reset();
        window.reset();
        Assembly::analyticsService().analyticsTracers = previousTrackers;
        // Runs events queued during teardown before the base fixture ends the test.
        ui::test::processEvents();
        ui::test::UITest::TearDown();
    }

    // Builds and begins the coordinator, then processes events so its startup work is done before
    // the test checks. A std::nullopt deviceID builds an environment with no device identifier.
    void launch(bool disablePeriodicUpdate = false, std::optional<std::string> deviceID = "device-1")
    {
        coordinator = AppCoordinator::make(*window, AppOptions{disablePeriodicUpdate}, fakes.make(std::move(deviceID)));
        coordinator->begin();
        ui::test::processEvents();
    }
    // Counts the recorded steps that equal step exactly.
    long count(const std::string& step) const { return std::count(fakes.steps.begin(), fakes.steps.end(), step); }

    testing::FakeAppEnvironment fakes;
    std::vector<std::shared_ptr<AnalyticsTracker>> previousTrackers;
    std::unique_ptr<ui::Window> window;
    std::shared_ptr<AppCoordinator> coordinator;
};

TEST_F(CoordinatorTests, BuildsServicesAnalyticsTintAndNavigatorInOrder)
{
    // Runs inside the navigator factory, so it sees the state that construction has reached at
    // that point.
    fakes.onNavigator = [this](ui::Window& into, const AppCoordinator::ServicesPtr& services) {
        EXPECT_EQ(&into, window.get());
        EXPECT_EQ(services, fakes.services);
        EXPECT_EQ(into.tintColor(), UIColor::VT::secondary()) << "the tint comes first";
        EXPECT_EQ(Assembly::analyticsService().analyticsTracers.size(), 1u) << "the decorator alone, first";
    };
    // Construction alone, without begin, must already build the services, the trackers and the
    // navigator, in that order.
    coordinator = AppCoordinator::make(*window, AppOptions{}, fakes.make());
    EXPECT_EQ(fakes.steps, (Steps{"services", "trackers", "navigator"}));
    EXPECT_EQ(fakes.loadingStates, std::vector<L>{L::pending});
}

TEST_F(CoordinatorTests, ServicesThatCannotBeBuiltStopConstructionBeforeAnythingElse)
{
    fakes.servicesFail = true;
    // The exception from the services factory comes out of make, and nothing after that step runs.
    EXPECT_THROW(AppCoordinator::make(*window, AppOptions{}, fakes.make()), std::runtime_error);
    EXPECT_EQ(fakes.steps, Steps{"services"});
    EXPECT_EQ(Assembly::analyticsService().analyticsTracers, previousTrackers) << "no tracker installed";
    EXPECT_NE(window->tintColor(), UIColor::VT::secondary());
}

TEST_F(CoordinatorTests, MonitorsReactInOrderToSessionExpiryLanguageAndSignOut)
{
    // Seeding an expired session before launch makes the expiry monitor navigate to the expired
    // login as soon as it starts.
    fakes.services->authentication->state.onNext(AuthenticationState::sessionExpired());
    launch();
    // Session expiry, then the language's first value; then the update, which stored new data.
    EXPECT_EQ(fakes.steps,
              (Steps{"services", "trackers", "navigator", "login(expired)", "pop(0,1,2)", "pop(0,1,2,3)"}));

    // From here on, only reactions to the new values are recorded.
    fakes.steps.clear();
    const auto& log = *fakes.services->log;
    // Taken as a baseline, because the launch may already have removed FAQs.
    const auto removedFAQs = log.count("faq.removeAllFAQs");
    fakes.services->authentication->state.onNext(AuthenticationState::inauthenticated());
    fakes.services->localization->language.onNext(domain::Language("de"));
    ui::test::processEvents();
    // A sign-out pops all four tabs and a language change pops three, in the order the values were
    // sent.
    EXPECT_EQ(fakes.steps, (Steps{"pop(0,1,2,3)", "pop(0,1,2)"}));
    // The removal monitors run alongside.
    EXPECT_EQ(log.count("offerCode.removeAllOfferCodes"), 1u) << "on sign-out";
    EXPECT_EQ(log.count("faq.removeAllFAQs"), removedFAQs + 1) << "on a language change";
}

TEST_F(CoordinatorTests, AFirstRunSignsOutBeforeTheMonitorsStartSoItPopsNothing)
{
    fakes.services->authentication->state.onNext(AuthenticationState::authenticated(domain::test::memberProfile()));
    // Makes logout publish the signed-out state, as the service would.
    fakes.services->authentication->onLogout = [this] {
        fakes.services->authentication->state.onNext(AuthenticationState::inauthenticated());
    };
    launch();
    EXPECT_EQ(fakes.services->log->count("auth.logout"), 1u) << "the stored member of an earlier install is cleared";
    // The member was already signed out when the monitors started, so the sign-out monitor pops
    // nothing.
    EXPECT_EQ(count("pop(0,1,2,3)"), 1) << "only the update's";
    fakes.services->authentication->state.onNext(AuthenticationState::authenticated(domain::test::memberProfile()));
    EXPECT_EQ(fakes.services->log->count("allocation.updateAllocation"), 1u) << "the allocation follows a sign-in";

    // Both launches use the defaults file in the same fakes' folder, so the second launch is not a
    // first run.
    coordinator.reset();
    launch(); // not a first run: the member stays signed in
    EXPECT_EQ(fakes.services->log->count("auth.logout"), 1u);
}

TEST_F(CoordinatorTests, AFailingMonitorEndsOnlyItself)
{
    // The language stream fails at once; the other monitors must keep running.
    fakes.services->localization->onCurrentLanguage = [] {
        return rx::Observable<domain::Language>::error(std::make_exception_ptr(std::runtime_error("no language")));
    };
    launch();
    fakes.steps.clear();
    fakes.services->authentication->state.onNext(AuthenticationState::sessionExpired());
    fakes.services->authentication->state.onNext(AuthenticationState::inauthenticated());
    // No three-tab pop appears, so the language monitor stayed ended while the session monitors
    // went on.
    EXPECT_EQ(fakes.steps, (Steps{"login(expired)", "pop(0,1,2,3)"}));
}

TEST_F(CoordinatorTests, ASessionThatRanOutWhileAsleepEndsOnTheReturnToTheForeground)
{
    auto& authentication = *fakes.services->authentication;
    authentication.state.onNext(AuthenticationState::authenticated(domain::test::memberProfile()));
    launch();
    coordinator->suspend();
    // Asleep past the session's end: the service's timer has not fired, its wall clock says it is over.
    authentication.onReadState = [&authentication] {
        if (authentication.state.value() != AuthenticationState::sessionExpired())
            authentication.state.onNext(AuthenticationState::sessionExpired());
    };
    fakes.steps.clear();
    coordinator->resume();
    ui::test::processEvents();
    EXPECT_EQ(count("login(expired)"), 1);
}

TEST_F(CoordinatorTests, ASignedOutStateAtLaunchPopsNothing)
{
    launch();
    // The update pops all four tabs once; no sign-out pop is added.
    EXPECT_EQ(count("pop(0,1,2,3)"), 1) << "only the update's";
}

TEST_F(CoordinatorTests, LoadingStateFollowsTheUpdateAndTheMovesToAndFromTheBackground)
{
    launch();
    EXPECT_EQ(fakes.loadingStates, (std::vector<L>{L::pending, L::loading, L::completed}));

    coordinator->suspend();
    // Each suspend publishes pending and each resume goes through loading to completed, even when
    // no update is due.
    coordinator->resume(); // within the interval: no update is due, nothing is popped
    ui::test::processEvents();
    EXPECT_EQ(fakes.loadingStates,
              (std::vector<L>{L::pending, L::loading, L::completed, L::pending, L::loading, L::completed}));
    EXPECT_EQ(count("pop(0,1,2,3)"), 1);
}

TEST_F(CoordinatorTests, LoadingStateGivesANewSubscriberTheCurrentStateAndEveryAssignment)
{
    coordinator = AppCoordinator::make(*window, AppOptions{}, fakes.make());
    // The stream replays the current state to each new subscriber: pending before begin, completed
    // afterwards.
    const auto early = rx::testing::record(coordinator->loadingState());
    EXPECT_EQ(early->elements, std::vector<L>{L::pending}) << "before the first update";

    coordinator->begin();
    ui::test::processEvents();
    const auto late = rx::testing::record(coordinator->loadingState());
    coordinator->suspend();
    coordinator->suspend();
    // Two equal assignments produce two events, so the stream does not drop repeated values.
    EXPECT_EQ(late->elements, (std::vector<L>{L::completed, L::pending, L::pending})) << "equal assignments too";
}

TEST_F(CoordinatorTests, AnUpdateEndingInTheBackgroundStillAppliesItsResult)
{
    rx::PublishSubject<domain::UpdateState> running;
    // A PublishSubject keeps the update open until the test completes it.
    fakes.services->update->onUpdate = [&running](const domain::UpdateDetails&) { return running.asObservable(); };
    launch();
    coordinator->suspend();
    running.onNext(domain::UpdateState::didComplete(domain::UpdateTask::computeBenefits));
    running.onCompleted();
    ui::test::processEvents();
    // The suspend publishes pending while the update runs, and the update's later completion still
    // publishes completed.
    EXPECT_EQ(fakes.loadingStates, (std::vector<L>{L::pending, L::loading, L::pending, L::completed}));
}

TEST_F(CoordinatorTests, AFailedFirstImportLeavesTheSplashWithTheSyncAlert)
{
    fakes.updateFails = true;
    launch();
    // A failed first import falls back from loading to pending rather than completed.
    EXPECT_EQ(fakes.loadingStates, (std::vector<L>{L::pending, L::loading, L::pending}));
    EXPECT_EQ(fakes.steps.back(), "initialDataSyncError");
}

TEST_F(CoordinatorTests, WithPeriodicUpdatesDisabledOnlyTheFirstImportRuns)
{
    // With the fake saying the first update is already done and periodic updates disabled, the
    // loading states still move once, but no tab is popped and no update request is made.
    fakes.services->update->firstUpdate = false;
    launch(true);
    EXPECT_EQ(fakes.loadingStates, (std::vector<L>{L::pending, L::loading, L::completed}));
    EXPECT_EQ(count("pop(0,1,2,3)"), 0);
    EXPECT_TRUE(fakes.services->update->requests.empty());
}

TEST_F(CoordinatorTests, OfferTokensAreToppedUpOnlyWithADeviceIdentifier)
{
    // The top-up needs a signed-in member, so the state is set before either launch.
    fakes.services->authentication->state.onNext(AuthenticationState::authenticated(domain::test::memberProfile()));
    launch(false, std::nullopt);
    EXPECT_TRUE(fakes.services->log->callsStartingWith("offerToken.topupOfferTokens").empty());

    coordinator.reset();
    launch(false, "device-1");
    // The identifier is passed through into the call's recorded arguments.
    EXPECT_EQ(fakes.services->log->count("offerToken.topupOfferTokens(device-1)"), 1u);
}

} // namespace
} // namespace app
