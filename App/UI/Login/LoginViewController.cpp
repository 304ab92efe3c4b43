/*
 * Builds the sign-in screen and wires it to its view model. The scroll area, the form and the
 * close button are each made on first access, so any method may ask for them in any order.
 * viewDidLoad places them against the safe area and then binds the buttons, the footer, the tap
 * gesture and the focus, error and keyboard streams; subscriptions live in disposeBag_. The
 * keyboard's height becomes the scroll area's bottom inset.
 */
#include "App/UI/Login/LoginViewController.h"

#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Traits/SharedSequence.h"

#include <QVBoxLayout>

namespace app {

std::shared_ptr<LoginViewController> LoginViewController::make(std::shared_ptr<LoginViewModelType> viewModel)
{
    // The constructor is private, so std::make_shared cannot reach it and the object is made with
    // new.
    return std::shared_ptr<LoginViewController>(new LoginViewController(std::move(viewModel)));
}

LoginViewController::LoginViewController(std::shared_ptr<LoginViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::signIn), viewModel_(std::move(viewModel))
{
    setPrefersNavigationBarHidden(true);
}

void LoginViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
    bindToViewModel();
}

void LoginViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // This runs on every appearance, so the password focus is asked for again each time the screen
    // comes back.
    viewModel_->determinePasswordFieldFocus();
}

ui::ScrollView& LoginViewController::scrollView()
{
    if (!scrollView_) {
        scrollView_ = new ui::ScrollView;
        // The form is exactly as wide as the screen and as tall as its rows.
        auto* layout = new QVBoxLayout(scrollView_->contentView());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    return *scrollView_;
}

LoginView& LoginViewController::loginView()
{
    if (!loginView_) {
        loginView_ = new LoginView(viewModel_);
        // The recognizer sits on the form itself, so a tap anywhere on it reaches tapAction.
        formTap_ = new ui::TapGestureRecognizer(loginView_);
    }
    return *loginView_;
}

ui::Button& LoginViewController::closeButton()
{
    if (!closeButton_) {
        closeButton_ = new ui::Button(ui::Button::Type::system);
        closeButton_->setImage(UIImage::VT::closeButton(), ui::ControlState::normal);
        closeButton_->setTintColor(UIColor::VT::secondaryText());
    }
    return *closeButton_;
}

void LoginViewController::setupSubviews()
{
    view()->addSubview(&scrollView());
    scrollView().contentView()->layout()->addWidget(&loginView());
    view()->addSubview(&closeButton());
    // Layout is run directly so the new subviews have frames before the first layout pass.
    viewDidLayoutSubviews();
}

void LoginViewController::viewDidLayoutSubviews()
{
    // Layout may run before setupSubviews; with no scroll area yet there is nothing to place.
    if (!scrollView_)
        return;
    const QRectF guide = safeArea(*view());
    const int top = int(guide.top());
    // With a safe area from 44 to 812, the scroll area starts at 92 and is 812 + 1 - 44 - 48 = 721
    // tall.
    scrollView_->setGeometry(0, top + int(LayoutMetrics::scrollViewTopMargin), view()->width(),
                             int(guide.bottom()) + 1 - top - int(LayoutMetrics::scrollViewTopMargin));
    // The button spans 4 to 44 below the safe top, so it stays above the scroll area, which starts
    // 48 below.
    closeButton().setGeometry(int(LayoutMetrics::closeButtonLeftMargin), top + int(LayoutMetrics::closeButtonTopMargin),
                              int(LayoutMetrics::closeButtonWidthHeight), int(LayoutMetrics::closeButtonWidthHeight));
}

void LoginViewController::bindToViewModel()
{
    auto& form = loginView();
    auto& username = form.usernameTextField();
    auto& password = form.passwordTextField();
    username.setViewModel(viewModel_->usernameViewModel());
    password.setViewModel(viewModel_->passwordViewModel());

    auto bindCommand = [this](ui::Button& button, const std::optional<LoginCommand>& command) {
        // A command the view model leaves empty binds nothing to its button.
        if (command)
            ui::reactive::bindAction(&button, *command).disposed(disposeBag_);
    };
    bindCommand(closeButton(), viewModel_->closeAction());
    bindCommand(form.forgotButton(), viewModel_->forgotDetailsAction());
    // The footer takes the optional commands and handles empty ones itself.
    form.footerView().setJoinAction(viewModel_->joinAction());
    form.footerView().setRegisterAction(viewModel_->registerAction());
    bindCommand(form.loginButton(), viewModel_->loginAction());

    viewModel_->errorMessage()
        .asDriver()
        .drive(weakly(this, [](LoginViewController& self,
                               const std::optional<std::string>& text) { self.loginView().setErrorMessage(text); }))
        .disposed(disposeBag_);

    viewModel_->dismissKeyboard()
        .asDriver()
        .drive(weakly(this,
                      [](LoginViewController& self, bool) {
                          // The value is ignored, so the stream's first false also takes the focus
                          // from both fields.
                          self.loginView().usernameTextField().textField().resignFirstResponder();
                          self.loginView().passwordTextField().textField().resignFirstResponder();
                      }))
        .disposed(disposeBag_);

    // The tap is wired only when the recognizer exists and the view model offers a tap command;
    // the command's result is dropped.
    if (formTap_ && viewModel_->tapAction()) {
        formTap_->addAction(
            [command = *viewModel_->tapAction()](ui::GestureRecognizer&) { (void)command.execute(rx::Unit()); });
    }

    viewModel_->focusPasswordField()
        .asDriver()
        .drive(weakly(this,
                      [](LoginViewController& self, bool focus) {
                          // Only true moves the focus; the stream's first false does nothing.
                          if (focus)
                              self.loginView().passwordTextField().textField().becomeFirstResponder();
                      }))
        .disposed(disposeBag_);

    // The return key in the user-name field sends the focus on to the password field.
    ui::reactive::controlEvent(&username.textField(), ui::ControlEvent::editingDidEndOnExit)
        .subscribe(weakly(this,
                          [](LoginViewController& self, const rx::Unit&) {
                              self.loginView().passwordTextField().textField().becomeFirstResponder();
                          }))
        .disposed(disposeBag_);

    keyboardHeight()
        .subscribe(weakly(this,
                          [](LoginViewController& self, double height) {
                              auto inset = self.scrollView().contentInset();
                              // Only the bottom inset follows the keyboard; the other insets are
                              // kept as they were.
                              inset.bottom = height;
                              self.scrollView().setContentInset(inset);
                          }))
        .disposed(disposeBag_);
}

}  // namespace app
