/*
 * Implements the app's coordinator. The constructor builds the services, installs the analytics
 * chain and creates the navigator and the use cases. begin() then starts the long-lived
 * subscriptions and the first update, while resume() and suspend() move the loading state on each
 * return to the foreground and each move to the background. Every subscription goes into the
 * dispose bag, and callbacks reach the coordinator through rx::weakly rather than through a
 * captured pointer.
 */
#include "App/App/AppCoordinator.h"

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/Assembly.h"
#include "App/Analytics/SessionInfoAnalyticsDecorator.h"
#include "App/Shared/UI/Styles/Colors.h"

#include "Domain/Services/AllServiceProviders.h"
#include "Domain/Services/RemoveFAQUseCase.h"
#include "Domain/UseCase/OfferTokenUseCase.h"
#include "Domain/UseCase/OnFirstRunUseCase.h"
#include "Domain/UseCase/PeriodicUpdateUseCase.h"
#include "Domain/UseCase/RemoveOfferCodesUseCase.h"
#include "Domain/UseCase/RemoveOffersDataUseCase.h"
#include "Domain/UseCase/UpdateAllocationUseCase.h"
#include "Foundation/UserDefaults.h"
#include "PhoneUI/App/Window.h"
#include "Rx/Operators/Filter.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Operators/Skip.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Traits/Completable.h"
#include "Rx/Traits/Single.h"
#include "Rx/Weakly.h"

namespace app {

using domain::AuthenticationState;

std::shared_ptr<AppCoordinator> AppCoordinator::make(ui::Window& window, AppOptions appOptions, Environment environment)
{
    // Uses new rather than std::make_shared because the constructor is private.
    return std::shared_ptr<AppCoordinator>(new AppCoordinator(window, appOptions, std::move(environment)));
}

AppCoordinator::AppCoordinator(ui::Window& window, AppOptions appOptions, Environment environment)
    : deviceID_(std::move(environment.deviceID)), userDefaults_(std::move(environment.userDefaults))
{
    // The services are built first: if this throws, the constructor exits before the analytics
    // list is replaced or anything else is created.
    services_ = environment.makeServices();

    const auto authenticationService = services_->authenticationService();
    // The whole tracker list becomes one decorator, so every event reaches the environment's
    // trackers with the signed-in flag and the language added.
    Assembly::analyticsService().analyticsTracers = {SessionInfoAnalyticsDecorator::make(
        environment.makeTrackers(), authenticationService->isAuthenticated(),
        services_->localizationService()->currentLanguage())};

    window.setTintColor(UIColor::VT::secondary());

    // The navigator receives the loading-state stream, which the coordinator changes in
    // performPeriodicUpdate and suspend.
    appNavigator_ = environment.makeNavigator(window, services_, loadingState_.asObservable());

    periodicUpdateUseCase_ = std::make_shared<domain::PeriodicUpdateUseCase>(services_, appOptions.disablePeriodicUpdate);
    updateAllocationUseCase_ = std::make_shared<domain::UpdateAllocationUseCase>(services_);
    offerTokenUseCase_ =
        std::make_shared<domain::OfferTokenUseCase>(authenticationService, services_->offerTokenService());
    removeFAQUseCase_ = std::make_shared<domain::RemoveFAQUseCase>(services_);
    removeOfferCodesUseCase_ = std::make_shared<domain::RemoveOfferCodesUseCase>(services_);
    removeOffersDataUseCase_ = std::make_shared<domain::RemoveOffersDataUseCase>(services_);
}

void AppCoordinator::begin()
{
    // First-run preparation runs synchronously, before any monitor subscribes.
    domain::OnFirstRunUseCase(services_, userDefaults_).prepareSystemForUse();

    // The results are ignored. The subscription lives as long as the dispose bag, which is
    // declared last and so is destroyed first, before the use cases and the navigator.
    updateAllocationUseCase_->updateAutomatically().subscribe({}).disposed(disposeBag_);

    monitorAuthenticationState();
    monitorAuthenticationStateAndRemoveOfferCodes();
    monitorLanguageChange();
    monitorOfferTokens();
    monitorOffersData();
    monitorCurrentLanguageAndRemoveFAQs();

    performPeriodicUpdate();
}

void AppCoordinator::resume()
{
    // A session that ran out while the machine slept ends now: the service reads the session's
    // end from the wall clock when asked for its state, and the monitor opens the sign-in.
    (void)services_->authenticationService()->authenticationState();
    performPeriodicUpdate();
}

void AppCoordinator::suspend()
{
    // Returning to pending lets the splash cover the app until a later update completes.
    loadingState_.setValue(LoadingState::pending);
}

void AppCoordinator::monitorAuthenticationState()
{
    const auto states = services_->authenticationService()->authenticationStateUpdates();
    // Unlike the sign-out check below, this one also takes the state at launch, so a session
    // already expired at launch opens the sign-in at once.
    states.filter([](const AuthenticationState& state) { return state == AuthenticationState::sessionExpired(); })
        .subscribe(rx::weakly(this, [](AppCoordinator& self, const AuthenticationState&) { self.sessionExpired(); }))
        .disposed(disposeBag_);
    // The first state is the one at launch, not a sign-out.
    states.skip(1)
        .filter([](const AuthenticationState& state) { return state == AuthenticationState::inauthenticated(); })
        .subscribe(rx::weakly(this, [](AppCoordinator& self, const AuthenticationState&) { self.sessionEnded(); }))
        .disposed(disposeBag_);
}

void AppCoordinator::monitorAuthenticationStateAndRemoveOfferCodes()
{
    // The removal happens inside the use case; the coordinator only keeps the subscription alive.
    removeOfferCodesUseCase_->removeAllOfferCodesOnLogout().subscribe({}).disposed(disposeBag_);
}

void AppCoordinator::monitorLanguageChange()
{
    services_->localizationService()
        ->currentLanguage()
        .observeOn(rx::MainScheduler::instance())
        .subscribe(rx::weakly(this, [](AppCoordinator& self, const domain::Language&) { self.languageUpdated(); }))
        .disposed(disposeBag_);
}

void AppCoordinator::monitorOfferTokens()
{
    // Without a device identifier, offer tokens are neither observed nor topped up.
    if (!deviceID_) {
        return;
    }
    offerTokenUseCase_->observeAndTopupOfferTokensIfNeeded(*deviceID_).subscribe().disposed(disposeBag_);
}

void AppCoordinator::monitorOffersData()
{
    removeOffersDataUseCase_->removeAllOffersDataOnLogout().subscribe().disposed(disposeBag_);
}

void AppCoordinator::monitorCurrentLanguageAndRemoveFAQs()
{
    removeFAQUseCase_->removeAllFAQsOnLanguageChange().subscribe({}).disposed(disposeBag_);
}

void AppCoordinator::performPeriodicUpdate()
{
    // Loading is set before subscribing, so the splash shows while the update runs; each call
    // starts its own update subscription.
    loadingState_.setValue(LoadingState::loading);
    periodicUpdateUseCase_->update()
        .subscribe(rx::weakly(this,
                              [](AppCoordinator& self, bool storedNewData) {
                                  self.loadingState_.setValue(LoadingState::completed);
                                  // The tabs are reset to their roots only when the update reports
                                  // newly stored data; otherwise navigation stays as it is.
                                  if (storedNewData) {
                                      self.appNavigator_->popTabsToRoot({allTabs.begin(), allTabs.end()});
                                  }
                              }),
                   rx::weakly(this,
                              [](AppCoordinator& self, std::exception_ptr) {
                                  // Only the first import of the bundled data fails here; the next
                                  // return to the foreground tries again.
                                  self.loadingState_.setValue(LoadingState::pending);
                                  // The error is not inspected, so any failure shows the initial
                                  // data-sync error scene.
                                  self.appNavigator_->navigate(Scene::initialDataSyncError());
                              }))
        .disposed(disposeBag_);
}

void AppCoordinator::sessionExpired()
{
    appNavigator_->navigate(Scene::login(true));
}

void AppCoordinator::sessionEnded()
{
    // A sign-out after launch resets every tab, the account tab included.
    appNavigator_->popTabsToRoot({allTabs.begin(), allTabs.end()});
}

void AppCoordinator::languageUpdated()
{
    // The account tab, from which the language is changed, stays where it is.
    appNavigator_->popTabsToRoot({Tab::home, Tab::card, Tab::help});
}

} // namespace app
