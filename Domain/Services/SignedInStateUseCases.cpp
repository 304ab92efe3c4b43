/*
 * Holds two small use cases over services. One answers whether a member is signed in, at once or
 * as a stream, from the authentication state. The other fetches a web page's address once.
 */
#include "Domain/Services/SignedInStateUseCases.h"

#include <utility>

#include "Rx/Rx.h"

namespace domain {

namespace {
bool isAuthenticatedState(const AuthenticationState& state) {
    return state.stateCase() == AuthenticationState::Case::authenticated;
}
}  // namespace

IsUserAuthenticatedUseCase::IsUserAuthenticatedUseCase(std::shared_ptr<AuthenticationServiceType> authenticationService)
    : authenticationService_(std::move(authenticationService)) {}

bool IsUserAuthenticatedUseCase::isAuthenticated() const {
    // Only the authenticated case counts as signed in.
    return isAuthenticatedState(authenticationService_->authenticationState());
}

rx::Observable<bool> IsUserAuthenticatedUseCase::isAuthenticatedUpdates() const {
    return authenticationService_->isAuthenticated();
}

WebViewUseCase::WebViewUseCase(std::shared_ptr<LocalizedURLServiceType> service) : service_(std::move(service)) {}

// take(1) lets the Single finish on the first address, even when the service's stream goes on.
rx::Single<foundation::URL> WebViewUseCase::url(URLType type) { return service_->url(type).take(1).asSingle(); }

}  // namespace domain
