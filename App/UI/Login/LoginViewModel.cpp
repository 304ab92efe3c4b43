#include "App/UI/Login/LoginViewModel.h"

#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/AnalyticsService.h"
#include "App/Shared/Extensions/Localized.h"

#include "Domain/Services/AuthenticationService.h"

#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Operators/Take.h"
#include "Rx/Operators/Zip.h"
#include "Rx/Schedulers/MainScheduler.h"

#include <tuple>

namespace app {

LoginViewModel::LoginViewModel(std::shared_ptr<domain::LoginUseCaseType> loginUseCase,
                               std::shared_ptr<domain::UserProfileUseCaseType> profileUseCase,
                               std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase,
                               std::shared_ptr<LoginNavigatorType> navigator, bool isSessionExpired,
                               std::optional<rx::Observable<LoadingViewState>> loadingViewState,
                               rx::SchedulerPtr scheduler)
    : isSessionExpired_(isSessionExpired),
      successObservale_(successPublisher_.asObservable()),
      usernameViewModel_(std::make_shared<LoginTextFieldViewModel>()),
      passwordViewModel_(std::make_shared<LoginTextFieldViewModel>()),
      loginUseCase_(std::move(loginUseCase)),
      profileUseCase_(std::move(profileUseCase)),
      webViewUseCase_(std::move(webViewUseCase)),
      navigator_(std::move(navigator)),
      loadingViewState_(std::move(loadingViewState)),
      scheduler_(scheduler ? std::move(scheduler) : rx::MainScheduler::instance())
{
    usernameViewModel_->setInitialText(profileUseCase_->username());
}

std::optional<std::string> LoginViewModel::noMessage() { return std::nullopt; }

void LoginViewModel::bind()
{
    const std::string username = localized("login.username");
    usernameViewModel_->titleText().setValue(username);
    usernameViewModel_->placeholder().setValue(username);
    const std::string password = localized("login.password");
    passwordViewModel_->titleText().setValue(password);
    passwordViewModel_->placeholder().setValue(password);
    passwordViewModel_->isSensitive().setValue(true);

    std::weak_ptr<LoginViewModel> weakSelf = weak_from_this();
    loginAction_.emplace(isFormValid(), [weakSelf](const rx::Unit&) {
        auto self = weakSelf.lock();
        if (!self)
            return rx::Observable<rx::Unit>::empty();
        self->dismissKeyboard_.setValue(true);
        return self->login();
    });
    auto pageAction = [weakSelf](domain::URLType page, std::optional<domain::URLType> cutOff) {
        return LoginCommand([weakSelf, page, cutOff](const rx::Unit&) {
            auto self = weakSelf.lock();
            return self ? self->navigateTo(page, cutOff) : rx::Observable<rx::Unit>::empty();
        });
    };
    forgotDetailsAction_ = pageAction(domain::URLType::forgotLoginDetials, std::nullopt);
    registerAction_ = pageAction(domain::URLType::register_, domain::URLType::dashboard);
    joinAction_ = pageAction(domain::URLType::join, domain::URLType::dashboard);
    tapAction_.emplace([weakSelf](const rx::Unit&) {
        if (auto self = weakSelf.lock())
            self->dismissKeyboard_.setValue(true);
        return rx::Observable<rx::Unit>::empty();
    });
    closeAction_.emplace([weakSelf](const rx::Unit&) {
        auto self = weakSelf.lock();
        return self ? self->close() : rx::Observable<rx::Unit>::empty();
    });

    if (loadingViewState_) {
        loadingViewState_
            ->subscribe(
                [weakSelf](LoadingViewState state) {
                    auto self = weakSelf.lock();
                    if (!self)
                        return;
                    if (state == LoadingViewState::willAppear)
                        self->dismissKeyboard_.setValue(true);
                    else if (state == LoadingViewState::didDisappear)
                        self->determinePasswordFieldFocus();
                },
                [](std::exception_ptr) {})
            .disposed(disposeBag_);
    }
}

void LoginViewModel::determinePasswordFieldFocus()
{
    const auto& username = usernameViewModel_->initialText();
    if (!username)
        return;
    std::weak_ptr<LoginViewModel> weakSelf = weak_from_this();
    username
        ->subscribe(
            [weakSelf](const OptionalText& text) {
                auto self = weakSelf.lock();
                if (self && text)
                    self->focusPasswordField_.setValue(true);
            },
            [](std::exception_ptr) {})
        .disposed(disposeBag_);
}

// Texts are taken as they stand: spaces count.
rx::Observable<bool> LoginViewModel::isFormValid() const
{
    const auto& username = usernameViewModel_->textObservable();
    const auto& password = passwordViewModel_->textObservable();
    if (!username || !password)
        return rx::Observable<bool>::just(false);
    return rx::combineLatest(*username, *password, [](const OptionalText& username, const OptionalText& password) {
        return username && !username->empty() && password && !password->empty();
    });
}

rx::Observable<rx::Unit> LoginViewModel::login()
{
    const auto& username = usernameViewModel_->textObservable();
    const auto& password = passwordViewModel_->textObservable();
    if (!username || !password)
        return rx::Observable<rx::Unit>::empty();

    std::weak_ptr<LoginViewModel> weakSelf = weak_from_this();
    // Whether the attempt has reached an outcome: a sign-in stream that ends without a profile or
    // a failure must not leave the screen locked.
    auto settled = std::make_shared<bool>(false);
    rx::DoCallbacks<domain::UserProfile> effects;
    effects.onSubscribe = [weakSelf] {
        auto self = weakSelf.lock();
        if (!self)
            return;
        self->usernameViewModel_->state().setValue(LoginTextFieldState::disabled);
        self->passwordViewModel_->state().setValue(LoginTextFieldState::disabled);
        self->navigator_->showActivityIndicator();
    };
    effects.onNext = [weakSelf, settled](const domain::UserProfile&) {
        *settled = true;
        // Closing lets go of the screen, and with it of this view model: keep it for the call.
        auto self = weakSelf.lock();
        if (!self)
            return;
        auto navigator = self->navigator_;
        navigator->closeLogin();
        navigator->hideActivityIndicator();
        trackInAnalytics(LoggedInEvent(true));
    };
    effects.onError = [weakSelf, settled](std::exception_ptr error) {
        *settled = true;
        if (auto self = weakSelf.lock())
            self->loginDidFail(error);
    };
    effects.onCompleted = [weakSelf, settled] {
        if (*settled)
            return;
        *settled = true;
        if (auto self = weakSelf.lock())
            self->loginDidFail(std::make_exception_ptr(
                domain::AuthenticationServiceError(domain::AuthenticationServiceErrorCase::serviceFailed)));
    };

    return rx::combineLatest(*username, *password)
        .take(1)
        .flatMap([weakSelf](const std::tuple<OptionalText, OptionalText>& credentials) {
            const auto& [username, password] = credentials;
            auto self = weakSelf.lock();
            if (!self || !username || !password)
                return rx::Observable<domain::UserProfile>::empty();
            return self->loginUseCase_->login(*username, *password);
        })
        // One outcome per attempt: the profile may come again (once per language) and the stream
        // need not end by itself.
        .take(1)
        .observeOn(scheduler_)
        .do_(std::move(effects))
        .map([](const domain::UserProfile&) { return rx::Unit(); });
}

void LoginViewModel::loginDidFail(const std::exception_ptr& error)
{
    usernameViewModel_->state().setValue(LoginTextFieldState::error);
    passwordViewModel_->state().setValue(LoginTextFieldState::error);
    errorMessage_.setValue(message(error));
    navigator_->hideActivityIndicator();
    trackInAnalytics(LoggedInEvent(false));
}

// Lower layers' own descriptions (hosts, paths, statements) never reach the member.
std::string LoginViewModel::message(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const domain::AuthenticationServiceError& failure) {
        if (failure.errorCase() == domain::AuthenticationServiceErrorCase::invalidCredentials)
            return localized("login.invalid.credentials.error");
    } catch (...) {
    }
    return localized("login.fail.error");
}

rx::Observable<rx::Unit> LoginViewModel::close()
{
    if (isSessionExpired_)
        loginUseCase_->logout();
    // Closing lets go of the screen and of this view model; the caller holds it for the call.
    navigator_->closeLogin();
    dismissKeyboard_.setValue(true);
    return rx::Observable<rx::Unit>::empty();
}

rx::Observable<rx::Unit> LoginViewModel::navigateTo(domain::URLType page, std::optional<domain::URLType> cutOffURLType)
{
    std::weak_ptr<LoginViewModel> weakSelf = weak_from_this();
    return singleConfig(page, cutOffURLType)
        .asObservable()
        .do_({.onNext =
                  [weakSelf](const WebViewConfigs& configs) {
                      if (auto self = weakSelf.lock())
                          self->navigator_->navigateToWebView(configs);
                  }})
        .map([](const WebViewConfigs&) { return rx::Unit(); });
}

rx::Single<WebViewConfigs> LoginViewModel::singleConfig(domain::URLType page,
                                                        std::optional<domain::URLType> cutOffURLType)
{
    const auto screen = ScreenEvent::screenWith(page);
    if (!cutOffURLType) {
        return webViewUseCase_->url(page).map(
            [screen](const foundation::URL& url) { return WebViewConfigs(url, screen); });
    }
    auto successPublisher = successPublisher_;
    return rx::zip(webViewUseCase_->url(page).asObservable(), webViewUseCase_->url(*cutOffURLType).asObservable(),
                   [screen, successPublisher](const foundation::URL& url, const foundation::URL& cutOffURL) {
                       return WebViewConfigs(url, cutOffURL, successPublisher, screen);
                   })
        .asSingle();
}

}  // namespace app
