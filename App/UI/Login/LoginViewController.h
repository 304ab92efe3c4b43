#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/Shared/UI/Helpers/DeviceHelpers.h"
#include "App/UI/Login/LoginView.h"
#include "App/UI/Login/LoginViewModel.h"

#include "PhoneUI/Gestures/GestureRecognizer.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ScrollView.h"

#include <memory>

namespace app {

// The sign-in screen: the form in a vertically scrolling area under a hidden bar, with its own
// close button at the top left. It moves the keyboard focus as the view model asks and keeps the
// lower part of the form reachable above the keyboard.
class LoginViewController final : public BaseViewController, public RxKeyboardType {
public:
    struct LayoutMetrics {
        static constexpr double closeButtonTopMargin = 4;
        static constexpr double closeButtonLeftMargin = 8;
        static constexpr double closeButtonWidthHeight = 40;
        static constexpr double scrollViewTopMargin = 48;
    };

    static std::shared_ptr<LoginViewController> make(std::shared_ptr<LoginViewModelType> viewModel);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    LoginView& loginView();
    ui::ScrollView& scrollView();
    ui::Button& closeButton();

private:
    explicit LoginViewController(std::shared_ptr<LoginViewModelType> viewModel);

    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<LoginViewModelType> viewModel_;
    LoginView* loginView_ = nullptr;
    ui::TapGestureRecognizer* formTap_ = nullptr;
    ui::ScrollView* scrollView_ = nullptr;
    ui::Button* closeButton_ = nullptr;
};

}  // namespace app
