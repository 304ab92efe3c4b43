#include "App/UI/Login/LoginViewModel.h"

#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/AnalyticsService.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/ShowingActivityIndicator.h"

#include "Domain/Services/AuthenticationService.h"

#include "Rx/Command.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Operators/Take.h"
#include "Rx/Operators/Zip.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Weakly.h"

#include <tuple>

namespace app {

std::shared_ptr<LoginViewModel> LoginViewModel::make(std::shared_ptr<domain::LoginUseCaseType> loginUseCase,
                                                     std::shared_ptr<domain::UserProfileUseCaseType> profileUseCase,
                                                     std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase,
                                                     std::shared_ptr<LoginNavigatorType> navigator,
                                                     bool isSessionExpired,
                                                     std::optional<rx::Observable<LoadingViewState>> loadingViewState,
                                                     rx::SchedulerPtr scheduler)
{
    std::shared_ptr<LoginViewModel> viewModel(
        new LoginViewModel(std::move(loginUseCase), std::move(profileUseCase), std::move(webViewUseCase),
                           std::move(navigator), isSessionExpired, std::move(loadingViewState), std::move(scheduler)));
    viewModel->start();
    return viewModel;
}

// The fields' texts are looked up once, here; a field's title and placeholder are the same text.
LoginViewModel::LoginViewModel(std::shared_ptr<domain::LoginUseCaseType> loginUseCase,
                               std::shared_ptr<domain::UserProfileUseCaseType> profileUseCase,
                               std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase,
                               std::shared_ptr<LoginNavigatorType> navigator, bool isSessionExpired,
                               std::optional<rx::Observable<LoadingViewState>> loadingViewState,
                               rx::SchedulerPtr scheduler)
    : isSessionExpired_(isSessionExpired),
      successObservale_(successPublisher_.asObservable()),
      usernameViewModel_(LoginTextFieldViewModel::make(localized("login.username"), false, profileUseCase->username())),
      passwordViewModel_(LoginTextFieldViewModel::make(localized("login.password"), true)),
      loginUseCase_(std::move(loginUseCase)),
      profileUseCase_(std::move(profileUseCase)),
      webViewUseCase_(std::move(webViewUseCase)),
      navigator_(std::move(navigator)),
      loadingViewState_(std::move(loadingViewState)),
      scheduler_(scheduler ? std::move(scheduler) : rx::MainScheduler::instance())
{
}

std::optional<std::string> LoginViewModel::noMessage() { return std::nullopt; }

void LoginViewModel::start()
{
    loginAction_.emplace(isFormValid(), rx::weakly(this, [](LoginViewModel& self, const rx::Unit&) {
                             self.dismissKeyboard_.setValue(true);
                             return self.login();
                         }));
    auto pageAction = [this](domain::URLType page, std::optional<domain::URLType> cutOff) {
        return LoginCommand(rx::weakly(
            this, [page, cutOff](LoginViewModel& self, const rx::Unit&) { return self.navigateTo(page, cutOff); }));
    };
    forgotDetailsAction_ = pageAction(domain::URLType::forgotLoginDetials, std::nullopt);
    registerAction_ = pageAction(domain::URLType::register_, domain::URLType::dashboard);
    joinAction_ = pageAction(domain::URLType::join, domain::URLType::dashboard);
    tapAction_ = rx::command(rx::weakly(this, [](LoginViewModel& self) { self.dismissKeyboard_.setValue(true); }));
    closeAction_.emplace(rx::weakly(this, [](LoginViewModel& self, const rx::Unit&) { return self.close(); }));

    if (loadingViewState_) {
        loadingViewState_
            ->subscribe(rx::weakly(this,
                                   [](LoginViewModel& self, LoadingViewState state) {
                                       if (state == LoadingViewState::willAppear)
                                           self.dismissKeyboard_.setValue(true);
                                       else if (state == LoadingViewState::didDisappear)
                                           self.determinePasswordFieldFocus();
                                   }),
                        [](std::exception_ptr) {})
            .disposed(disposeBag_);
    }
}

void LoginViewModel::determinePasswordFieldFocus()
{
    const auto& username = usernameViewModel_->initialText();
    if (!username)
        return;
    username
        ->subscribe(rx::weakly(this,
                               [](LoginViewModel& self, const OptionalText& text) {
                                   if (text)
                                       self.focusPasswordField_.setValue(true);
                               }),
                    [](std::exception_ptr) {})
        .disposed(disposeBag_);
}

// Texts are taken as they stand: spaces count.
rx::Observable<bool> LoginViewModel::isFormValid() const
{
    return rx::combineLatest(usernameViewModel_->textObservable(), passwordViewModel_->textObservable(),
                             [](const OptionalText& username, const OptionalText& password) {
                                 return username && !username->empty() && password && !password->empty();
                             });
}

// The attempt's effects, in order: both fields switched off, then the indicator, then the use case;
// on a profile the screen closes, then the indicator goes, then the event; on a failure the fields
// and the text, then the indicator goes, then the event.
rx::Observable<rx::Unit> LoginViewModel::login()
{
    // The attempt's outcome once its effects have run: none yet, signed in, or failed. A sign-in
    // stream that ends without a profile or a failure counts as failed: the screen is never left
    // locked.
    struct Outcome {
        std::optional<bool> signedIn;
    };
    auto outcome = std::make_shared<Outcome>();
    rx::DoCallbacks<domain::UserProfile> underIndicator;
    // Closing lets go of the screen, and with it of this view model, which the guard keeps for the call.
    underIndicator.onNext = rx::weakly(this, [outcome](LoginViewModel& self, const domain::UserProfile&) {
        outcome->signedIn = true;
        self.navigator_->closeLogin();
    });
    underIndicator.onError = rx::weakly(this, [outcome](LoginViewModel& self, std::exception_ptr error) {
        outcome->signedIn = false;
        self.loginDidFail(error);
    });
    underIndicator.onCompleted = rx::weakly(this, [outcome](LoginViewModel& self) {
        if (outcome->signedIn)
            return;
        outcome->signedIn = false;
        self.loginDidFail(std::make_exception_ptr(
            domain::AuthenticationServiceError(domain::AuthenticationServiceErrorCase::serviceFailed)));
    });

    auto attempt =
        rx::combineLatest(usernameViewModel_->textObservable(), passwordViewModel_->textObservable())
            .take(1)
            .flatMap(rx::weakly(this,
                                [](LoginViewModel& self, const std::tuple<OptionalText, OptionalText>& credentials) {
                                    const auto& [username, password] = credentials;
                                    if (!username || !password)
                                        return rx::Observable<domain::UserProfile>::empty();
                                    return self.loginUseCase_->login(*username, *password);
                                }))
            // One outcome per attempt: the profile may come again (once per language) and the stream
            // need not end by itself.
            .take(1)
            .observeOn(scheduler_)
            .do_(std::move(underIndicator));
    // The indicator goes after the outcome's effects, and the outcome is reported once it has gone:
    // also when closing took the view model, and with it the attempt, away. An outcome that comes
    // once the view model is gone leaves both alone.
    auto navigator = navigator_;
    auto shown = showingActivityIndicator(
        attempt, [navigator] { navigator->showActivityIndicator(); },
        [navigator, outcome] {
            if (!outcome->signedIn)
                return;
            navigator->hideActivityIndicator();
            trackInAnalytics(LoggedInEvent(*outcome->signedIn));
        });
    // The fields are switched off on subscription, before the indicator shows.
    return shown
        .do_({.onSubscribe = rx::weakly(this,
                                        [](LoginViewModel& self) {
                                            self.usernameViewModel_->setState(LoginTextFieldState::disabled);
                                            self.passwordViewModel_->setState(LoginTextFieldState::disabled);
                                        })})
        .map([](const domain::UserProfile&) { return rx::Unit(); });
}

void LoginViewModel::loginDidFail(const std::exception_ptr& error)
{
    usernameViewModel_->setState(LoginTextFieldState::error);
    passwordViewModel_->setState(LoginTextFieldState::error);
    errorMessage_.setValue(message(error));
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
    return singleConfig(page, cutOffURLType)
        .asObservable()
        .do_({.onNext =
                  rx::weakly(this, [](LoginViewModel& self,
                                      const WebViewConfigs& configs) { self.navigator_->navigateToWebView(configs); })})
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
