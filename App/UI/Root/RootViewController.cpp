/*
 * Runs the window's root controller. make builds it and calls start, which embeds the tab bar
 * controller, raises the splash and then follows the loading state. Each distinct state either
 * shows the splash, turns on its activity indicator or closes it. Closing waits closeDelay, fades
 * the splash out and drops it. Each step of the splash's life is written to
 * loadingViewStateVariable_, and subscribers of loadingViewState() receive those values.
 */
#include "App/UI/Root/RootViewController.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/Loading/LoadingViewController.h"

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/Animation/ViewAnimations.h"
#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "Rx/Operators/CatchError.h"
#include "Rx/Operators/DistinctUntilChanged.h"
#include "Rx/Operators/Skip.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Traits/SharedSequence.h"

namespace app {

std::shared_ptr<RootViewController> RootViewController::make(std::shared_ptr<ui::TabBarController> with,
                                                             rx::Observable<LoadingState> loadingState,
                                                             rx::SchedulerPtr scheduler)
{
    // A shared_ptr must own the object before start runs. The loading state may already be
    // completed on subscription, and closeLoadingViewController then calls shared_from_this, which
    // needs an owner. A null scheduler falls back to the main scheduler.
    std::shared_ptr<RootViewController> controller(new RootViewController(
        std::move(loadingState), scheduler ? std::move(scheduler) : rx::MainScheduler::instance()));
    controller->start(with);
    return controller;
}

// loadingViewState_ is built from loadingViewStateVariable_, so the variable must stay declared
// before it in the class. skip(1) drops the first value that each subscription receives from the
// variable.
RootViewController::RootViewController(rx::Observable<LoadingState> loadingState, rx::SchedulerPtr scheduler)
    : loadingState_(std::move(loadingState)),
      loadingViewState_(loadingViewStateVariable_.asObservable().skip(1)),
      scheduler_(std::move(scheduler))
{
}

void RootViewController::start(const std::shared_ptr<ui::TabBarController>& tabBarController)
{
    // The first use of the view loads it (viewDidLoad runs here).
    view()->addSubview(tabBarController->view());
    tabBarController->view()->pinEdgesToSuperview();
    addChild(tabBarController);
    tabBarController->didMove(this);

    // The splash is up before the window is shown.
    showLoadingViewController();

    // An error in the state stream counts as completed, so the splash still closes.
    // distinctUntilChanged keeps a repeated state, such as loading twice in a row, from acting
    // again. The subscription holds the controller weakly and ends with disposeBag_.
    loadingState_.asDriverOnErrorJustReturn(LoadingState::completed)
        .distinctUntilChanged()
        .drive(weakly(this,
                      [](RootViewController& self, LoadingState state) {
                          switch (state) {
                          case LoadingState::pending:
                              self.showLoadingViewController();
                              break;
                          case LoadingState::loading:
                              // Only a splash that is up shows the indicator; loading with no
                              // splash does nothing.
                              if (self.loadingViewController_) {
                                  self.loadingViewController_->showActivityIndicator();
                              }
                              break;
                          case LoadingState::completed:
                              self.closeLoadingViewController();
                              break;
                          }
                      }))
        .disposed(disposeBag_);
}

void RootViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
}

void RootViewController::showLoadingViewController()
{
    // The guard also holds while a close is pending, because loadingViewController_ is reset only
    // when the fade finishes; a pending state in that window adds no new splash.
    if (loadingViewController_) {
        return;
    }
    // The splash gets the same state stream and scheduler as the root.
    loadingViewController_ = LoadingViewController::make(loadingState_, scheduler_);
    ui::View* splash = loadingViewController_->view();
    // willAppear is written before the splash is added and didAppear after it is shown, so
    // subscribers see both around the insertion.
    loadingViewStateVariable_.setValue(LoadingViewState::willAppear);

    const auto* application = ui::Application::sharedIfExists();
    ui::Window* keyWindow = application != nullptr ? application->keyWindow() : nullptr;
    // Over whatever the key window shows (presented screens included); at launch, before the
    // window is key, over the root's own view.
    ui::View* host = keyWindow != nullptr ? static_cast<ui::View*>(keyWindow) : view();
    host->addSubview(splash);
    splash->pinEdgesToSuperview();
    // raise keeps the splash above views the host received earlier, such as the tab bar's view.
    splash->raise();
    splash->show();
    loadingViewStateVariable_.setValue(LoadingViewState::didAppear);
}

void RootViewController::closeLoadingViewController()
{
    loadingViewStateVariable_.setValue(LoadingViewState::willDisappear);
    // shared_from_this relies on the owner set up in make.
    auto self = std::static_pointer_cast<RootViewController>(shared_from_this());
    // Never cancelled; the wait holds the controller, the fade holds it weakly.
    [[maybe_unused]] const auto delayed = scheduler_->scheduleRelative(closeDelay, [self] {
        // finish removes the splash view if it was loaded, drops the controller and writes
        // didDisappear; its bool is ignored. After a fade, didDisappear comes 1 + 0.3 = 1.3
        // scheduler time units after completed arrives.
        const auto finish = weakly(self.get(), [](RootViewController& root, bool) {
            if (root.loadingViewController_ && root.loadingViewController_->isViewLoaded()) {
                root.loadingViewController_->view()->removeFromSuperview();
            }
            root.loadingViewController_.reset();
            root.loadingViewStateVariable_.setValue(LoadingViewState::didDisappear);
        });
        // A loaded splash fades to alpha 0. With no loaded splash, an animation with nothing to
        // change still takes fadeDuration on the root's view. With no root view, finish runs at
        // once, so didDisappear comes after 1 unit, not 1.3.
        if (self->loadingViewController_ && self->loadingViewController_->isViewLoaded()) {
            ui::animateAlpha(*self->loadingViewController_->view(), 0, fadeDuration, finish);
        } else if (self->isViewLoaded()) {
            // Nothing to fade: the close still takes the fade's time.
            ui::Animation::run(self->view(), "closeLoadingViewController", fadeDuration, {}, finish);
        } else {
            finish(false); // the window and its views are gone
        }
    });
}

} // namespace app
