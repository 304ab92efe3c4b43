#pragma once

#include <memory>

#include "Domain/Entity/Offer.h"
#include "Domain/Entity/Outlet.h"
#include "Domain/Entity/OutletOffer.h"
#include "Domain/Services/DataService.h"
#include "Domain/Services/OffersService.h"
#include "Domain/Services/ServiceError.h"
#include "Domain/UseCase/UseCaseType.h"
#include "Foundation/Data.h"

namespace domain {

class FetchOfferDetailsUseCaseType : public UseCaseType {
public:
    virtual rx::Observable<Offer> offer() const = 0;
    virtual rx::Observable<Outlet> outlet() const = 0;
    // The bytes of the offer's first picture.
    virtual rx::Observable<foundation::Data> image() const = 0;
};

// One offer at one outlet. The offer record is asked for once and shared by `offer` and
// `outlet`, replaying the latest record to a late subscriber.
class FetchOfferDetailsUseCase final : public FetchOfferDetailsUseCaseType {
public:
    enum class ErrorCase { noImageAvailable };
    friend const char* describe(ErrorCase) noexcept { return "The offer has no picture."; }
    using Error = ServiceError<ErrorCase>;

    FetchOfferDetailsUseCase(const OutletOffer& outletOffer, const std::shared_ptr<OffersServiceType>& offersService,
                             std::shared_ptr<DataServiceType> imageService);

    rx::Observable<Offer> offer() const override { return offer_; }
    rx::Observable<Outlet> outlet() const override { return outlet_; }
    rx::Observable<foundation::Data> image() const override { return image_; }

private:
    std::shared_ptr<DataServiceType> imageService_;
    rx::Observable<OfferData> offerRecord_;
    rx::Observable<Offer> offer_;
    rx::Observable<Outlet> outlet_;
    rx::Observable<foundation::Data> image_;
};

}  // namespace domain
