/*
 * Shows the splash screen: a centred logo and an activity indicator placed a fixed distance above
 * the bottom. loadView makes a SplashView at the key window's size, and viewDidLoad paints the
 * background, adds both subviews through their lazy getters and lays them out once. The loading
 * state stream fades the indicator out on pending. showActivityIndicator starts the indicator
 * while it is still transparent and fades it in after a wait on scheduler_.
 */
#include "App/UI/Loading/LoadingViewController.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"

#include "PhoneUI/Animation/ViewAnimations.h"
#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Views/ActivityIndicator.h"
#include "PhoneUI/Views/ImageView.h"
#include "Rx/Operators/CatchError.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Traits/SharedSequence.h"

namespace app {

// Places the logo and the indicator; the indicator's distance from the bottom is fixed once.
class LoadingViewController::SplashView final : public ui::View {
public:
    // It covers the screen in an opaque colour: Qt need not draw what lies under it.
    SplashView() { setAttribute(Qt::WA_OpaquePaintEvent); }

    // Set by setupSubviews; layout skips either one while it is null.
    ui::ImageView* logo = nullptr;
    ui::ActivityIndicator* indicator = nullptr;
    // Distance, in points, from the view's bottom edge to the indicator's bottom edge.
    double indicatorBottomDistance = 0;

    void layoutSubviews() override
    {
        // For a 390×844 view the centre is (195, 422), which places the logo at x 100, y 350 (422
        // − 32 − 40), 190 wide and 80 high.
        const QPointF centre = QRectF(rect()).center();
        if (logo != nullptr) {
            logo->setGeometry(
                QRectF(centre.x() - LayoutMetrics::appIconImageWidth / 2,
                       centre.y() - LayoutMetrics::appIconVerticalAdjustment - LayoutMetrics::appIconImageHeight / 2,
                       LayoutMetrics::appIconImageWidth, LayoutMetrics::appIconImageHeight)
                    .toRect());
        }
        if (indicator != nullptr) {
            const QSize size = indicator->sizeHint();
            // With a 20×20 indicator in that view and a distance of 168.8, the indicator goes to x
            // 185 and y 655 (844 − 168.8 − 20, truncated).
            indicator->setGeometry(static_cast<int>(centre.x() - size.width() / 2.0),
                                   static_cast<int>(height() - indicatorBottomDistance - size.height()), size.width(),
                                   size.height());
        }
    }
};

std::shared_ptr<LoadingViewController> LoadingViewController::make(rx::Observable<LoadingState> loadingState,
                                                                   rx::SchedulerPtr scheduler)
{
    // A null scheduler falls back to the main scheduler.
    std::shared_ptr<LoadingViewController> controller(new LoadingViewController(
        std::move(loadingState), scheduler ? std::move(scheduler) : rx::MainScheduler::instance()));
    // Loads the view, and with it viewDidLoad, once the controller can be held weakly.
    controller->view()->setAccessibilityIdentifier("splashScreenView");
    return controller;
}

LoadingViewController::LoadingViewController(rx::Observable<LoadingState> loadingState, rx::SchedulerPtr scheduler)
    : loadingState_(std::move(loadingState)), scheduler_(std::move(scheduler))
{
}

void LoadingViewController::loadView()
{
    // Made at the size of the screen, as the splash expects of its view.
    auto* view = new SplashView;
    // Without an application or a key window, for example outside a running app, the default
    // window size is used.
    const auto* application = ui::Application::sharedIfExists();
    if (application != nullptr && application->keyWindow() != nullptr) {
        view->resize(application->keyWindow()->size());
    } else {
        view->resize(ui::Window::defaultWidth, ui::Window::defaultHeight);
    }
    setView(view);
}

void LoadingViewController::viewDidLoad()
{
    // The base controller's setup runs before the splash adds its own.
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();

    // An error is turned into pending, so a failing stream also hides the indicator.
    loadingState_.asDriverOnErrorJustReturn(LoadingState::pending)
        .drive(weakly(this,
                      [](LoadingViewController& self, LoadingState state) {
                          if (state != LoadingState::pending) {
                              return;  // the root controller handles the other states
                          }
                          self.hideActivityIndicator();
                      }))
        .disposed(disposeBag_);
}

ui::ImageView& LoadingViewController::appLogoImageView()
{
    // Built on first use; if the view is destroyed, the QPointer turns null and the next call
    // builds a new one.
    if (appLogoImageView_ == nullptr) {
        appLogoImageView_ = new ui::ImageView;
        appLogoImageView_->setImage(UIImage::named("veltoraLogo"));
        appLogoImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
        appLogoImageView_->setAccessibilityIdentifier("splashScreenVeltoraLogo");
    }
    return *appLogoImageView_;
}

ui::ActivityIndicator& LoadingViewController::activityIndicator()
{
    if (activityIndicator_ == nullptr) {
        activityIndicator_ = new ui::ActivityIndicator(ui::ActivityIndicator::Style::medium);
        activityIndicator_->setColor(LayoutMetrics::activityIndicatorColor);
        // The indicator starts transparent and appears only when showActivityIndicator fades it
        // in.
        activityIndicator_->setAlpha(0);
    }
    return *activityIndicator_;
}

void LoadingViewController::setupSubviews()
{
    // The static_cast relies on loadView having installed a SplashView.
    auto& splash = static_cast<SplashView&>(*view());
    splash.addSubview(&appLogoImageView());
    splash.logo = &appLogoImageView();
    splash.addSubview(&activityIndicator());
    splash.indicator = &activityIndicator();
    // Fixed at the current height: a 844-point view gives 168.8, and later resizes keep that
    // distance.
    splash.indicatorBottomDistance = LayoutMetrics::activityIndicatorVerticalPercentage * splash.height();
    // Lays out at once, so the views are placed before the first resize.
    splash.layoutSubviews();
}

void LoadingViewController::showActivityIndicator()
{
    // Once the view is destroyed, the QPointer is null and nothing happens.
    if (!activityIndicator_) {
        return; // the splash's view is gone
    }
    activityIndicator_->startAnimating();
    // The strong self keeps the controller alive until the wait ends; the scheduled task is never
    // disposed.
    auto self = std::static_pointer_cast<LoadingViewController>(shared_from_this());
    // Never cancelled: a fade-out in between is undone when the wait ends.
    [[maybe_unused]] const auto delayed =
        scheduler_->scheduleRelative(LayoutMetrics::activityIndicatorPresentationWaitTime, [self] {
            // The view may have gone during the wait, so the indicator is checked again.
            if (self->activityIndicator_) {
                ui::animateAlpha(*self->activityIndicator_, 1, LayoutMetrics::fadeDuration);
            }
        });
}

void LoadingViewController::hideActivityIndicator()
{
    // The fade to zero leaves the indicator animating; only its alpha changes.
    if (activityIndicator_) {
        ui::animateAlpha(*activityIndicator_, 0, LayoutMetrics::fadeDuration);
    }
}

} // namespace app
