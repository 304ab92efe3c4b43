/*
 * Keeps the authentication and offers services behind a shared pointer that the removal callback
 * reaches only weakly. Each signed-out state from the authentication updates moves to a background
 * scheduler, triggers a removal there, and becomes a Unit value.
 */
#include "Domain/UseCase/RemoveOffersDataUseCase.h"

#include "Rx/Rx.h"

namespace domain {

RemoveOffersDataUseCase::RemoveOffersDataUseCase(const Providers& services)
    : services_(std::make_shared<const Services>(
          Services{services.provider<AuthenticationServiceProviderType>()->authenticationService(),
                   services.provider<OffersServiceProviderType>()->offersService()})),
      backgroundScheduler_(std::make_shared<rx::ConcurrentDispatchQueueScheduler>(rx::QualityOfService::background)) {}

rx::Observable<rx::Unit> RemoveOffersDataUseCase::removeAllOffersDataOnLogout() {
    rx::DoCallbacks<AuthenticationState> removeOffersData;
    // The weak pointer keeps a running subscription from holding the services, and lock fails once
    // this use case is gone.
    removeOffersData.onNext = [weakServices = std::weak_ptr(services_)](const AuthenticationState&) {
        const auto services = weakServices.lock();
        if (!services) return;
        try {
            services->offersService->removeAllOffersData();
        } catch (...) {
            // Stale offers are removed again at the next sign-out.
        }
    };

    // Only the inauthenticated state passes, and each such update starts a removal again, repeated
    // ones included.
    return services_->authenticationService->authenticationStateUpdates()
        .filter([](const AuthenticationState& state) { return state == AuthenticationState::inauthenticated(); })
        .observeOn(backgroundScheduler_)
        .do_(std::move(removeOffersData))
        .map([](const AuthenticationState&) { return rx::Unit{}; });
}

}  // namespace domain
