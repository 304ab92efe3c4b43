#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/Loading/LoadingState.h"

#include "PhoneUI/Graphics/Color.h"
#include "PhoneUI/Views/ActivityIndicator.h"
#include "PhoneUI/Views/ImageView.h"
#include "Rx/Observable.h"
#include "Rx/Schedulers/Scheduler.h"

#include <QPointer>

#include <memory>

namespace app {

// The splash: the product logo, and an activity indicator that fades in when loading lasts.
// Only its view joins the screen, so it gets no appearance calls.
class LoadingViewController final : public BaseViewController {
public:
    // `scheduler` runs the delays; the main scheduler unless a test gives its own.
    static std::shared_ptr<LoadingViewController> make(rx::Observable<LoadingState> loadingState,
                                                       rx::SchedulerPtr scheduler = nullptr);

    void loadView() override;
    void viewDidLoad() override;

    // Starts the indicator at once (still transparent) and fades it in after the wait.
    void showActivityIndicator();
    void hideActivityIndicator();

    struct LayoutMetrics {
        static constexpr double activityIndicatorPresentationWaitTime = 4;
        static constexpr double appIconImageWidth = 190;
        static constexpr double appIconImageHeight = 80;
        static constexpr double appIconVerticalAdjustment = 32;
        static constexpr double activityIndicatorVerticalPercentage = 0.2;
        static constexpr double fadeDuration = 0.3;
        // The platform's gray indicator style.
        static constexpr ui::Color activityIndicatorColor = ui::Color::fromRGB(0x8E8E93);
    };

private:
    class SplashView;
    LoadingViewController(rx::Observable<LoadingState> loadingState, rx::SchedulerPtr scheduler);
    ui::ImageView& appLogoImageView();
    ui::ActivityIndicator& activityIndicator();
    void setupSubviews();

    // Guarded: the views go with the window, while a pending fade may still hold the controller.
    QPointer<ui::ImageView> appLogoImageView_;
    QPointer<ui::ActivityIndicator> activityIndicator_;
    rx::Observable<LoadingState> loadingState_;
    rx::SchedulerPtr scheduler_;
};

} // namespace app
