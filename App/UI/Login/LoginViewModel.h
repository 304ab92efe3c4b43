#pragma once

#include "App/UI/Login/LoginCommand.h"
#include "App/UI/Login/LoginNavigator.h"
#include "App/UI/Login/LoginTextField/LoginTextFieldViewModel.h"
#include "App/UI/Navigator/LoadingViewStateType.h"

#include "Domain/Services/LoginUseCase.h"
#include "Domain/Services/SignedInStateUseCases.h"
#include "Domain/UseCase/UserProfileUseCase.h"

#include "Rx/Action.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Schedulers/Scheduler.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Subjects/Variable.h"
#include "Rx/Traits/Single.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace app {

// The sign-in screen as its form and controller see it; its commands exist once it is made.
class LoginViewModelType {
public:
    virtual ~LoginViewModelType() = default;

    virtual bool isSessionExpired() const = 0;
    // True when a registration or joining page opened from here reached the member's dashboard.
    virtual rx::Observable<bool> successObservale() const = 0;
    virtual const std::optional<LoginCommand>& forgotDetailsAction() const = 0;
    virtual const std::optional<LoginCommand>& registerAction() const = 0;
    virtual const std::optional<LoginCommand>& joinAction() const = 0;
    // Enabled while both fields hold text.
    virtual const std::optional<LoginCommand>& loginAction() const = 0;
    virtual const std::optional<LoginCommand>& closeAction() const = 0;
    virtual const std::optional<LoginCommand>& tapAction() const = 0;
    // The text of the last failed sign-in; none before the first.
    virtual const rx::Variable<std::optional<std::string>>& errorMessage() const = 0;
    // Each true is one request to take the keyboard away.
    virtual const rx::Variable<bool>& dismissKeyboard() const = 0;
    // Each true is one request to put the focus in the password field.
    virtual const rx::Variable<bool>& focusPasswordField() const = 0;
    // The form is valid while both fields' rows report text.
    virtual std::shared_ptr<LoginTextFieldViewModelType> usernameViewModel() const = 0;
    virtual std::shared_ptr<LoginTextFieldViewModelType> passwordViewModel() const = 0;

    // Asks for the password focus when a user name is stored on the device.
    virtual void determinePasswordFieldFocus() = 0;
};

class LoginViewModel final : public LoginViewModelType, public std::enable_shared_from_this<LoginViewModel> {
public:
    // Sign-in results reach the fields on `scheduler` (the main scheduler when none is given).
    static std::shared_ptr<LoginViewModel> make(std::shared_ptr<domain::LoginUseCaseType> loginUseCase,
                                                std::shared_ptr<domain::UserProfileUseCaseType> profileUseCase,
                                                std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase,
                                                std::shared_ptr<LoginNavigatorType> navigator, bool isSessionExpired,
                                                std::optional<rx::Observable<LoadingViewState>> loadingViewState,
                                                rx::SchedulerPtr scheduler = nullptr);

    bool isSessionExpired() const override { return isSessionExpired_; }
    rx::Observable<bool> successObservale() const override { return successObservale_; }
    const std::optional<LoginCommand>& forgotDetailsAction() const override { return forgotDetailsAction_; }
    const std::optional<LoginCommand>& registerAction() const override { return registerAction_; }
    const std::optional<LoginCommand>& joinAction() const override { return joinAction_; }
    const std::optional<LoginCommand>& loginAction() const override { return loginAction_; }
    const std::optional<LoginCommand>& closeAction() const override { return closeAction_; }
    const std::optional<LoginCommand>& tapAction() const override { return tapAction_; }
    const rx::Variable<std::optional<std::string>>& errorMessage() const override { return errorMessage_; }
    const rx::Variable<bool>& dismissKeyboard() const override { return dismissKeyboard_; }
    const rx::Variable<bool>& focusPasswordField() const override { return focusPasswordField_; }
    std::shared_ptr<LoginTextFieldViewModelType> usernameViewModel() const override { return usernameViewModel_; }
    std::shared_ptr<LoginTextFieldViewModelType> passwordViewModel() const override { return passwordViewModel_; }

    void determinePasswordFieldFocus() override;

private:
    LoginViewModel(std::shared_ptr<domain::LoginUseCaseType> loginUseCase,
                   std::shared_ptr<domain::UserProfileUseCaseType> profileUseCase,
                   std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase,
                   std::shared_ptr<LoginNavigatorType> navigator, bool isSessionExpired,
                   std::optional<rx::Observable<LoadingViewState>> loadingViewState, rx::SchedulerPtr scheduler);
    // The commands and the splash-state subscription.
    void start();
    // No text yet. Out of line: GCC misreads an empty text moved into a variable as uninitialised.
    static std::optional<std::string> noMessage();
    // The member's text for a failed sign-in: one of the screen's own texts, whatever failed.
    static std::string message(const std::exception_ptr& error);
    rx::Observable<rx::Unit> navigateTo(domain::URLType page, std::optional<domain::URLType> cutOffURLType);
    rx::Single<WebViewConfigs> singleConfig(domain::URLType page, std::optional<domain::URLType> cutOffURLType);
    rx::Observable<bool> isFormValid() const;
    rx::Observable<rx::Unit> login();
    rx::Observable<rx::Unit> close();
    void loginDidFail(const std::exception_ptr& error);

    bool isSessionExpired_;
    // Before the stream that shows it.
    rx::PublishSubject<bool> successPublisher_;
    rx::Observable<bool> successObservale_;
    std::optional<LoginCommand> forgotDetailsAction_;
    std::optional<LoginCommand> registerAction_;
    std::optional<LoginCommand> joinAction_;
    std::optional<LoginCommand> loginAction_;
    std::optional<LoginCommand> closeAction_;
    std::optional<LoginCommand> tapAction_;
    std::shared_ptr<LoginTextFieldViewModel> usernameViewModel_;
    std::shared_ptr<LoginTextFieldViewModel> passwordViewModel_;
    rx::Variable<std::optional<std::string>> errorMessage_{noMessage()};
    rx::Variable<bool> dismissKeyboard_{false};
    rx::Variable<bool> focusPasswordField_{false};
    std::shared_ptr<domain::LoginUseCaseType> loginUseCase_;
    std::shared_ptr<domain::UserProfileUseCaseType> profileUseCase_;
    std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase_;
    std::shared_ptr<LoginNavigatorType> navigator_;
    std::optional<rx::Observable<LoadingViewState>> loadingViewState_;
    rx::SchedulerPtr scheduler_;
    rx::DisposeBag disposeBag_;
};

}  // namespace app
