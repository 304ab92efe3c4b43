#include "Domain/UseCase/OfferCodeUseCase.h"

#include <string>

#include "Rx/Rx.h"

namespace domain {

namespace {

constexpr foundation::TimeInterval codeLifetime = 86400.0;

std::exception_ptr failure(OfferCodeUseCase::ErrorCase errorCase) {
    return std::make_exception_ptr(OfferCodeUseCase::Error(errorCase));
}

}  // namespace

const char* describe(OfferCodeUseCase::ErrorCase errorCase) noexcept {
    switch (errorCase) {
        case OfferCodeUseCase::ErrorCase::offerCodeMissing: return "The offer code is missing.";
        case OfferCodeUseCase::ErrorCase::offerCodeExpired: return "No new offer code could be made.";
        case OfferCodeUseCase::ErrorCase::offerEncodingFailed: return "The offer code could not be written.";
        case OfferCodeUseCase::ErrorCase::noMoreTokens: return "No offer tokens are left.";
    }
    return "The offer code is missing.";
}

OfferCodeUseCase::OfferCodeUseCase(std::shared_ptr<OfferCodeServiceType> with,
                                   std::shared_ptr<OffersServiceType> offersService,
                                   std::shared_ptr<const Encoder> encoder)
    : services_(std::make_shared<const Services>(Services{std::move(with), std::move(offersService),
                                                          std::move(encoder)})) {}

rx::Observable<OfferCode> OfferCodeUseCase::offerCode(const Offer& offer, const Outlet& outlet,
                                                      const OutletOffer& outletOffer) {
    const std::weak_ptr<const Services> weakServices = services_;
    auto stored = services_->offerCodeService->offerCode(outletOffer.offerId());

    return stored
        .catchError([weakServices, offer, outlet, outletOffer](std::exception_ptr) {
            // No usable stored code, whatever the reason: make one.
            if (weakServices.expired()) return rx::Observable<OfferCode>::error(failure(ErrorCase::offerCodeMissing));
            return generateOfferCode(weakServices, offer, outlet, outletOffer);
        })
        .flatMap([weakServices, offer, outlet, outletOffer](const OfferCode& code) {
            if (weakServices.expired()) return rx::Observable<OfferCode>::error(failure(ErrorCase::offerCodeExpired));
            if (code.creationDate().addingTimeInterval(codeLifetime) > foundation::Date::now()) {
                return rx::Observable<OfferCode>::just(code);
            }
            return generateOfferCode(weakServices, offer, outlet, outletOffer);
        });
}

rx::Observable<OfferCode> OfferCodeUseCase::generateOfferCode(const std::weak_ptr<const Services>& weakServices,
                                                              const Offer& offer, const Outlet& outlet,
                                                              const OutletOffer& outletOffer) {
    const auto services = weakServices.lock();
    if (!services) return rx::Observable<OfferCode>::error(failure(ErrorCase::offerEncodingFailed));

    return services->offerCodeService->nextOfferToken()
        .catchError([](std::exception_ptr) {
            return rx::Observable<OfferToken>::error(failure(ErrorCase::offerCodeExpired));
        })
        .flatMap([weakServices, offer, outlet, outletOffer](const OfferToken& token) {
            const auto services = weakServices.lock();
            if (!services) return rx::Observable<OfferCode>::error(failure(ErrorCase::offerEncodingFailed));
            std::string code;
            try {
                code = services->offerEncoder->encode(offer, outlet, token.tokenID());
            } catch (...) {
                return rx::Observable<OfferCode>::error(failure(ErrorCase::offerEncodingFailed));
            }
            // An outlet or offer type that is no number gives no code; a blank code must not
            // reach the member as if it were one.
            if (code.empty()) return rx::Observable<OfferCode>::error(failure(ErrorCase::offerEncodingFailed));
            return services->offerCodeService->storeOfferCode(code, offer.offerId(), outletOffer.outletId(),
                                                              token.tokenID());
        });
}

}  // namespace domain
