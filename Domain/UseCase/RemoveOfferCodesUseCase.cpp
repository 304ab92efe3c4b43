/*
 * Turns the authentication state into a Completable that removes every stored offer code each time
 * a later state reports signed out. The services are copied into the callback.
 */
#include "Domain/UseCase/RemoveOfferCodesUseCase.h"

#include "Domain/Services/StreamHelpers.h"
#include "Rx/Rx.h"

namespace domain {

RemoveOfferCodesUseCase::RemoveOfferCodesUseCase(const Providers& services) : services_(services) {}

rx::Completable RemoveOfferCodesUseCase::removeAllOfferCodesOnLogout() {
    auto signedIn = services_.provider<AuthenticationServiceProviderType>()->authenticationService()->isAuthenticated();

    rx::DoCallbacks<bool> removeCodes;
    // A throw here ends the stream with it.
    removeCodes.onNext = [services = services_](bool) {
        services.provider<OfferCodeServiceProviderType>()->offerCodeService()->removeAllOfferCodes();
    };

    // skip(1) drops the state current at subscription, so subscribing while signed out removes
    // nothing until the state changes.
    return convertToCompletable(signedIn.skip(1)
                                    .filter([](bool isSignedIn) { return !isSignedIn; })
                                    .observeOn(rx::MainScheduler::instance())
                                    .do_(std::move(removeCodes)));
}

}  // namespace domain
