/*
 * Builds the account screen's state from domain use cases. The sign-in stream is subscribed once
 * and shared; it feeds the logged-in flag, the visit-history flag (joined with the profile) and
 * the option list, which is rebuilt on every value. Each row's command captures only the services
 * it needs, not the model. Web rows first fetch their page address, then navigate. The version
 * text is read on first use and cached, and refreshes run on their own subscriptions held in the
 * model's dispose bag.
 */
#include "App/UI/Account/AccountViewModel.h"

#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/AnalyticsService.h"
#include "App/Shared/Extensions/Localized.h"

#include "Rx/Command.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/Share.h"

namespace app {

// Members are set in their header order, so `signedIn_` is ready before the three drivers that
// read it; moving it below them in the header would leave them reading an unbuilt stream.
// `fetchAllocationUseCase` is moved once. `userProfileUseCase` and `loginUseCase` are copied,
// since each is used again further down.
AccountViewModel::AccountViewModel(std::shared_ptr<domain::FetchAllocationUseCaseType> fetchAllocationUseCase,
                                   std::shared_ptr<domain::UpdateAllocationUseCaseType> updateAllocationUseCase,
                                   std::shared_ptr<domain::LoginUseCaseType> loginUseCase,
                                   std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase,
                                   std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase,
                                   std::shared_ptr<AccountNavigatorType> navigator)
    : loginViewModel_(
          std::make_shared<AccountLoginViewModel>(rx::command([navigator] { navigator->navigateToLogin(); }))),
      visitHistoryViewModel_(std::make_shared<AccountVisitHistoryViewModel>(
          createHistoryViewModel(RowServices{loginUseCase, webViewUseCase, navigator}),
          std::move(fetchAllocationUseCase), userProfileUseCase)),
      profileViewModel_(std::make_shared<AccountProfileViewModel>(
          userProfileUseCase, rx::command([navigator] { navigator->navigateToProfileDetails(); }))),
      signedIn_(loginUseCase->isUserLoggedIn().share(1, rx::SubjectLifetimeScope::whileConnected)),
      isUserLoggedIn_(signedIn_.asDriverOnErrorJustReturn(false)),
      showVisitHistory_(rx::combineLatest(signedIn_, userProfileUseCase->profile(),
                                          [](bool signedIn, const std::optional<domain::UserProfile>& profile) {
                                              // combineLatest emits only after both inputs have a
                                              // value. For example, signed in with no profile yet
                                              // gives false, and signed in with a full consumer
                                              // gives true.
                                              return signedIn && profile &&
                                                     profile->consumerType() == domain::ConsumerType::full;
                                          })
                            .asDriverOnErrorJustReturn(false)),
      optionList_(signedIn_
                      .map([services = RowServices{loginUseCase, webViewUseCase, navigator}](bool signedIn) {
                          // Signed out gives four rows; signed in gives five, with logout last.
                          return createOptionListBasedOnUserState(services, signedIn);
                      })
                      .asDriverOnErrorJustReturn(AccountOptionList{})),
      updateAllocationUseCase_(std::move(updateAllocationUseCase))
{
}

const std::string& AccountViewModel::appVersion()
{
    // The bundle is read only on the first call. The returned reference points into the model and
    // stays valid while the model lives.
    if (!appVersion_)
        appVersion_ = versionText(*foundation::Bundle::main());
    return *appVersion_;
}

std::string AccountViewModel::versionText(const foundation::Bundle& bundle)
{
    std::string version;
    // A missing key or a non-text value leaves `version` empty. The result is then the localised
    // label followed by a trailing blank; with "1.2" it ends in " 1.2".
    if (const auto* value = bundle.objectForInfoDictionaryKey("CFBundleShortVersionString")) {
        if (const auto* text = value->get<std::string>())
            version = *text;
    }
    return localized("account.version") + " " + version;
}

// Each call adds another subscription to the dispose bag; all of them end when the model, and so
// the bag, is destroyed.
void AccountViewModel::requestLatestData()
{
    // A refresh that fails changes nothing on screen: the allocation shown stays.
    updateAllocationUseCase_->updateImmediately().subscribe([] {}, [](std::exception_ptr) {}).disposed(disposeBag_);
}

AccountOptionList AccountViewModel::createOptionListBasedOnUserState(const RowServices& services, bool isUserLoggedIn)
{
    // The order here is the order on screen: languages, terms, conditions, privacy.
    AccountOptionList rows{createLanguagesOption(services), createTermsOfUseOption(services),
                           createConditionsOfUseOption(services), createPrivacyOption(services)};
    if (isUserLoggedIn)
        rows.push_back(createLogoutOption(services));
    return rows;
}

std::shared_ptr<AccountListOptionViewModelType> AccountViewModel::createLanguagesOption(const RowServices& services)
{
    return std::make_shared<AccountListOptionViewModel>(
        localizedDriver("account.option.language"),
        rx::command([navigator = services.navigator] { navigator->navigateToLanguageSettings(); }));
}

std::shared_ptr<AccountListOptionViewModelType> AccountViewModel::createTermsOfUseOption(const RowServices& services)
{
    return createWebOption(services, "account.option.termsOfUse", domain::URLType::termsOfUse);
}

std::shared_ptr<AccountListOptionViewModelType> AccountViewModel::createConditionsOfUseOption(
    const RowServices& services)
{
    return createWebOption(services, "account.option.conditionOfUse", domain::URLType::conditionOfUse);
}

std::shared_ptr<AccountListOptionViewModelType> AccountViewModel::createPrivacyOption(const RowServices& services)
{
    return createWebOption(services, "account.option.privacy", domain::URLType::privacyPolicy);
}

// Signs out, then records it. The sign-in state's next value turns the screen; nothing here
// navigates.
std::shared_ptr<AccountListOptionViewModelType> AccountViewModel::createLogoutOption(const RowServices& services)
{
    return std::make_shared<AccountListOptionViewModel>(localizedDriver("logout.button"),
                                                        rx::command([loginUseCase = services.loginUseCase] {
                                                            loginUseCase->logout();
                                                            trackInAnalytics(LogoutEvent());
                                                        }),
                                                        false);
}

// Built once in the constructor and handed to the visit-history model, unlike the option rows,
// which are rebuilt on every sign-in value.
std::shared_ptr<AccountListOptionViewModelType> AccountViewModel::createHistoryViewModel(const RowServices& services)
{
    return std::make_shared<AccountListOptionViewModel>(
        localizedDriver("visithistory.button"),
        rx::command([navigator = services.navigator] { navigator->navigateToVisitHistory(); }));
}

std::shared_ptr<AccountListOptionViewModelType> AccountViewModel::createWebOption(const RowServices& services,
                                                                                 const std::string& titleKey,
                                                                                 domain::URLType type)
{
    // Unlike the plain commands, this action returns a stream. The row's work lasts until the
    // address stream ends; `services` and `type` are copied into the closure.
    return std::make_shared<AccountListOptionViewModel>(
        localizedDriver(titleKey),
        AccountOptionAction([services, type](const rx::Unit&) { return navigateTo(services, type); }));
}

// The page opens once its address arrives; a failed address opens nothing and only ends the run.
rx::Observable<rx::Unit> AccountViewModel::navigateTo(const RowServices& services, domain::URLType type)
{
    // The `do_` step opens the page for each address the stream emits; `map` then drops the
    // address, so callers see only that a page opened.
    auto open = [navigator = services.navigator, type](const foundation::URL& url) {
        navigator->navigateToWebView(WebViewConfigs(url, ScreenEvent::screenWith(type)));
    };
    return services.webViewUseCase->url(type)
        .asObservable()
        .do_({.onNext = std::move(open)})
        .map([](const foundation::URL&) { return rx::Unit(); });
}

}  // namespace app
