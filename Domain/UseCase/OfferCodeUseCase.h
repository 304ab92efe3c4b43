#pragma once

#include <memory>

#include "Domain/Base29Encoder/Encoder.h"
#include "Domain/Entity/OfferCode.h"
#include "Domain/Entity/OutletOffer.h"
#include "Domain/Services/MemberDataServices.h"
#include "Domain/Services/OffersService.h"
#include "Domain/Services/ServiceError.h"
#include "Domain/UseCase/UseCaseType.h"

namespace domain {

class OfferCodeUseCaseType : public virtual UseCaseType {
public:
    virtual rx::Observable<OfferCode> offerCode(const Offer& offer, const Outlet& outlet,
                                                const OutletOffer& outletOffer) = 0;
};

// The redemption code of an offer at an outlet: the stored one while it is younger than a day,
// otherwise a new one made from the next token and stored.
class OfferCodeUseCase final : public OfferCodeUseCaseType {
public:
    // noMoreTokens is never raised: a missing token is offerCodeExpired.
    enum class ErrorCase { offerCodeMissing, offerCodeExpired, offerEncodingFailed, noMoreTokens };
    using Error = ServiceError<ErrorCase>;

    OfferCodeUseCase(std::shared_ptr<OfferCodeServiceType> with, std::shared_ptr<OffersServiceType> offersService,
                     std::shared_ptr<const Encoder> encoder);

    // Looks the stored code up now; the rest runs on subscription. A code that the encoder
    // cannot write (an empty text) fails with offerEncodingFailed and is not stored. Steps that
    // run after this use case is gone fail (offerCodeMissing, offerCodeExpired or
    // offerEncodingFailed, by step).
    rx::Observable<OfferCode> offerCode(const Offer& offer, const Outlet& outlet,
                                        const OutletOffer& outletOffer) override;

private:
    struct Services {
        std::shared_ptr<OfferCodeServiceType> offerCodeService;
        std::shared_ptr<OffersServiceType> offersService;
        std::shared_ptr<const Encoder> offerEncoder;
    };

    static rx::Observable<OfferCode> generateOfferCode(const std::weak_ptr<const Services>& services,
                                                       const Offer& offer, const Outlet& outlet,
                                                       const OutletOffer& outletOffer);

    // The steps hold it weakly: a running request does not keep the use case alive.
    std::shared_ptr<const Services> services_;
};

const char* describe(OfferCodeUseCase::ErrorCase errorCase) noexcept;

}  // namespace domain
