#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/Loading/LoadingState.h"
#include "App/UI/Navigator/LoadingViewStateType.h"

#include "Rx/Schedulers/Scheduler.h"
#include "Rx/Subjects/Variable.h"

#include <memory>

namespace ui {
class TabBarController;
}

namespace app {

class LoadingViewController;

// The window's root: holds the tab bar controller and lays the splash over it until the data
// update has completed, publishing the splash's life.
class RootViewController final : public BaseViewController, public LoadingViewStateType {
public:
    // `loadingState` gives the current state on subscription and every change; `scheduler`
    // runs the delays (the main scheduler unless a test gives its own).
    static std::shared_ptr<RootViewController> make(std::shared_ptr<ui::TabBarController> with,
                                                    rx::Observable<LoadingState> loadingState,
                                                    rx::SchedulerPtr scheduler = nullptr);

    rx::Observable<LoadingViewState> loadingViewState() const override { return loadingViewState_; }

    void viewDidLoad() override;
    // Shows the splash unless one is shown or closing.
    void showLoadingViewController();

    // The splash stays this long after loading completed, then fades out.
    static constexpr double closeDelay = 1;
    static constexpr double fadeDuration = 0.3;

private:
    RootViewController(rx::Observable<LoadingState> loadingState, rx::SchedulerPtr scheduler);
    void start(const std::shared_ptr<ui::TabBarController>& tabBarController);
    void closeLoadingViewController();

    std::shared_ptr<LoadingViewController> loadingViewController_;
    rx::Observable<LoadingState> loadingState_;
    rx::Variable<LoadingViewState> loadingViewStateVariable_{LoadingViewState::didDisappear};
    rx::Observable<LoadingViewState> loadingViewState_;
    rx::SchedulerPtr scheduler_;
};

} // namespace app
