/*
 * Runs the member's sign-in as one stream. The authentication service checks the credentials, the
 * update service fetches data for offline use, and only then is the authentication transaction
 * finished; each step passes the same profile on. A failure in the first two steps signs the
 * service out. Sign-out removes the stored visits, runs the update service's two sign-out steps
 * and then ends the session, in that order.
 */
#include "Domain/Services/LoginUseCase.h"

#include "Domain/Services/StreamHelpers.h"
#include "Rx/Rx.h"

namespace domain {

namespace {

// The offline-data step's own failures are not the caller's business: sign-in failed.
rx::Observable<UpdateState> dontReportUpdateServiceErrorsToMainStream(std::exception_ptr) {
    // The update step's own error is dropped, so the caller sees serviceFailed whatever that step
    // reported.
    return rx::Observable<UpdateState>::error(
        std::make_exception_ptr(AuthenticationServiceError(AuthenticationServiceErrorCase::serviceFailed)));
}

rx::Observable<UserProfile> fetchDataAvailableOffline(const std::shared_ptr<LocalizationServiceType>& localization,
                                                      const std::shared_ptr<UpdateServiceType>& update,
                                                      const UserProfile& profile) {
    // User data is fetched only for a profile that has an offer set.
    const bool includeUserData = profile.hasOfferSetId();
    // Each language the localization stream delivers starts an update. takeLast(1) holds back
    // every state but the last, so one element follows each update that ends.
    auto lastStates = localization->currentLanguage().flatMap([update, includeUserData](const Language& language) {
        return update->update(UpdateDetails(UpdateMode::retrieveLatestThenPersist, language, includeUserData))
            .takeLast(1);
    });
    // The last update state is swapped for the profile, so the next step receives the signed-in
    // profile.
    return mapTo(lastStates.catchError(dontReportUpdateServiceErrorsToMainStream), profile);
}

rx::Observable<UserProfile> finishAuthenticationTransaction(
    const std::shared_ptr<AuthenticationServiceType>& authentication, const UserProfile& profile) {
    // The transaction's unit result becomes the profile, so login ends by delivering the profile.
    return mapTo(authentication->finishTransaction(), profile);
}

}  // namespace

// The authentication service is read twice: once for the member and once for the sign-in flag
// stream, which is built here rather than on each read.
LoginUseCase::LoginUseCase(const Providers& provider)
    : authenticationService_(provider.provider<AuthenticationServiceProviderType>()->authenticationService()),
      updateService_(provider.provider<UpdateServiceProviderType>()->updateService()),
      localizationService_(provider.provider<LocalizationServiceProviderType>()->localizationService()),
      visitHistoryService_(provider.provider<VisitHistoryServiceProviderType>()->visitHistoryService()),
      isUserLoggedIn_(provider.provider<AuthenticationServiceProviderType>()->authenticationService()->isAuthenticated()) {}

rx::Observable<UserProfile> LoginUseCase::login(const std::string& username, const std::string& password) {
    // The lambdas capture copies of the shared pointers, so the services stay alive while the
    // stream runs, even after the use case is gone.
    auto authentication = authenticationService_;
    auto localization = localizationService_;
    auto update = updateService_;
    rx::DoCallbacks<UserProfile> signOutOnError;
    // The sign-out sits after the offline-data step and before the transaction step, so it fires
    // only for failures of the first two steps.
    signOutOnError.onError = [authentication](std::exception_ptr) { authentication->logout(); };
    return authentication->login(username, password)
        .flatMap([localization, update](const UserProfile& profile) {
            return fetchDataAvailableOffline(localization, update, profile);
        })
        .do_(std::move(signOutOnError))
        .flatMap([authentication](const UserProfile& profile) {
            return finishAuthenticationTransaction(authentication, profile);
        });
}

void LoginUseCase::logout() {
    try {
        // removeAllVisits throws on failure.
        visitHistoryService_->removeAllVisits();
    } catch (...) {
        // Signing out goes on whatever happened to the stored visits.
    }
    updateService_->firstSignOutStep();
    updateService_->secondSignOutStep();
    // The session ends only after the update service's sign-out steps have run.
    authenticationService_->logout();
}

}  // namespace domain
