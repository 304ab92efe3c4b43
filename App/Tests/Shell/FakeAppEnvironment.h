/*
 * Builds an AppCoordinator::Environment over shared fake services and a navigator that records
 * what it is asked to do. Each factory pushes its own name onto steps before doing its work, so
 * the order of construction can be read back. Every LoadingState the coordinator gives the
 * navigator is appended to loadingStates. Tests set servicesFail, updateFails or onNavigator
 * before calling make or before the coordinator calls the factories, because the lambdas read
 * these fields when they run.
 */
#pragma once

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/Assembly.h"
#include "App/App/AppCoordinator.h"

#include "Domain/Testing/FakeServices.h"
#include "Foundation/Testing/TemporaryDirectory.h"
#include "Foundation/UserDefaults.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/BehaviorSubject.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace app::testing {

using Steps = std::vector<std::string>;

// Joins the tabs' raw values with commas: tabs with raw values 0, 1 and 2 give "0,1,2", and an
// empty list gives "".
inline std::string describe(const std::vector<Tab>& tabs)
{
    std::string text;
    for (const auto tab : tabs) {
        text += (text.empty() ? "" : ",") + std::to_string(rawValue(tab));
    }
    return text;
}

// Records what the coordinator asks of the application navigator.
struct RecordingNavigator final : AppNavigatorType {
    explicit RecordingNavigator(Steps& steps) : steps(steps) {}
    Steps& steps;
    // Starts on the home tab; currentlySelectedTab replays the current tab to each subscriber.
    rx::BehaviorSubject<Tab> selected{Tab::home};

    rx::Observable<Tab> currentlySelectedTab() const override { return selected.asObservable(); }
    void popTabsToRoot(const std::vector<Tab>& tabs) override { steps.push_back("pop(" + describe(tabs) + ")"); }
    // Only Login scenes are told apart; any other scene is recorded as "initialDataSyncError".
    void navigate(const Scene& to) override
    {
        if (const auto* login = std::get_if<Scene::Login>(&to.value())) {
            steps.push_back(login->isSessionExpired ? "login(expired)" : "login");
        } else {
            steps.push_back("initialDataSyncError");
        }
    }
};

struct SilentTracker final : AnalyticsTracker {
    void track(const AnalyticsEvent&) override {}
};

// A coordinator environment over fake services and a recording navigator; what it builds is
// recorded in `steps`, and the loading states the navigator is given in `loadingStates`.
class FakeAppEnvironment {
public:
    FakeAppEnvironment()
    {
        // By default an update emits one didComplete and completes at once. updateFails is read on
        // each call, so a test can set it after the environment is built.
        services->update->onUpdate = [this](const domain::UpdateDetails&) {
            if (updateFails) {
                return rx::Observable<domain::UpdateState>::error(
                    std::make_exception_ptr(std::runtime_error("import failed")));
            }
            return rx::Observable<domain::UpdateState>::just(
                domain::UpdateState::didComplete(domain::UpdateTask::computeBenefits));
        };
    }

    AppCoordinator::Environment make(std::optional<std::string> deviceID = "device-1")
    {
        AppCoordinator::Environment environment;
        // The step is recorded before the throw, so a failed build still leaves "services" in
        // steps. Each call returns the same fake services object.
        environment.makeServices = [this] {
            steps.push_back("services");
            if (servicesFail) {
                throw std::runtime_error("no data source");
            }
            return std::static_pointer_cast<domain::AllServiceProviders>(services);
        };
        environment.makeTrackers = [this] {
            steps.push_back("trackers");
            return std::vector<std::shared_ptr<AnalyticsTracker>>{std::make_shared<SilentTracker>()};
        };
        environment.makeNavigator = [this](ui::Window& window, AppCoordinator::ServicesPtr given,
                                           rx::Observable<LoadingState> loadingState) {
            steps.push_back("navigator");
            if (onNavigator) {
                onNavigator(window, given);
            }
            // The subscription is kept in bag, so recording goes on for as long as the environment
            // lives.
            loadingState.subscribe([this](LoadingState state) { loadingStates.push_back(state); }).disposed(bag);
            return std::static_pointer_cast<AppNavigatorType>(navigator);
        };
        environment.deviceID = std::move(deviceID);
        // Each make builds a new UserDefaults object over the same file in this environment's
        // folder, so stored values carry over between coordinators.
        environment.userDefaults = std::make_shared<foundation::UserDefaults>(folder.path() / "defaults.plist");
        return environment;
    }

    foundation::testing::TemporaryDirectory folder;
    std::shared_ptr<domain::testing::FakeServicesProvider> services =
        std::make_shared<domain::testing::FakeServicesProvider>();
    Steps steps;
    std::vector<LoadingState> loadingStates;
    // Declared after steps, because the navigator keeps a reference to it.
    std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>(steps);
    std::function<void(ui::Window&, const AppCoordinator::ServicesPtr&)> onNavigator;
    bool servicesFail = false;
    bool updateFails = false;
    // Declared last, so it is destroyed first and ends the loading-state subscriptions before
    // loadingStates goes away.
    rx::DisposeBag bag;
};

} // namespace app::testing
