#include "Domain/UseCase/OfferTokenUseCase.h"

#include <tuple>

#include "Domain/Services/StreamHelpers.h"
#include "Rx/Rx.h"

namespace domain {

namespace {

// The latest sign-in flag and token count.
using Pair = std::tuple<bool, std::int64_t>;

std::exception_ptr failure(OfferTokenServiceErrorCase errorCase) {
    return std::make_exception_ptr(OfferTokenServiceError(errorCase));
}

}  // namespace

void OfferTokenUseCase::Services::removeAllTokens() const {
    try {
        offerTokenService->removeAllOfferTokens();
    } catch (...) {
        // Tokens left behind are removed again at the next signed-out state.
    }
}

OfferTokenUseCase::OfferTokenUseCase(std::shared_ptr<AuthenticationServiceType> with,
                                     std::shared_ptr<OfferTokenServiceType> offerTokenService)
    : services_(std::make_shared<const Services>(Services{std::move(with), std::move(offerTokenService)})) {}

rx::Single<bool> OfferTokenUseCase::hasTokens() {
    return services_->offerTokenService->offerTokenCount()
        .take(1)
        .map([](std::int64_t count) { return count > 0; })
        .asSingle();
}

rx::Completable OfferTokenUseCase::topupOfferTokens(const std::string& deviceID) {
    const std::weak_ptr<const Services> weakServices = services_;
    rx::DoCallbacks<Pair> removeWhenSignedOut;
    removeWhenSignedOut.onNext = [weakServices](const Pair& pair) {
        if (std::get<0>(pair)) return;
        if (const auto services = weakServices.lock()) services->removeAllTokens();
    };

    auto topup = rx::combineLatest(services_->authenticationService->isAuthenticated(),
                                   services_->offerTokenService->offerTokenCount())
                     .take(1)
                     .do_(std::move(removeWhenSignedOut))
                     .flatMap([weakServices, deviceID](const Pair& pair) {
                         const auto [signedIn, count] = pair;
                         const auto services = weakServices.lock();
                         if (!services || !signedIn) {
                             return rx::Observable<rx::Unit>::error(failure(OfferTokenServiceErrorCase::serviceFailed));
                         }
                         if (count < services->tokensAcceptableMinimumNumber) {
                             return services->offerTokenService->topupOfferTokens(deviceID);
                         }
                         return rx::Observable<rx::Unit>::error(failure(OfferTokenServiceErrorCase::updateNotRequired));
                     });
    return convertToCompletable(topup);
}

rx::Observable<rx::Unit> OfferTokenUseCase::observeAndTopupOfferTokensIfNeeded(const std::string& deviceID) {
    const auto services = services_;
    rx::DoCallbacks<Pair> removeWhenSignedOut;
    removeWhenSignedOut.onNext = [services](const Pair& pair) {
        if (!std::get<0>(pair)) services->removeAllTokens();
    };

    return rx::combineLatest(services->authenticationService->isAuthenticated(),
                             services->offerTokenService->offerTokenCount())
        .do_(std::move(removeWhenSignedOut))
        .filter([services](const Pair& pair) {
            const auto [signedIn, count] = pair;
            return signedIn && count < services->tokensAcceptableMinimumNumber;
        })
        .flatMap([services, deviceID](const Pair&) {
            return services->offerTokenService->topupOfferTokens(deviceID).catchErrorJustReturn(rx::Unit{});
        });
}

}  // namespace domain
