#include "Domain/UseCase/FetchOfferDetailsUseCase.h"

#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/Share.h"

namespace domain {
namespace {

// Only the first picture is considered: one without an address means no picture, even when a
// later one has an address.
rx::Observable<foundation::Data> dataOfFirstPicture(const rx::Observable<std::vector<OfferImage>>& pictures,
                                                    std::shared_ptr<DataServiceType> imageService) {
    using Error = FetchOfferDetailsUseCase::Error;
    return pictures.flatMap([imageService = std::move(imageService)](const std::vector<OfferImage>& list) {
        if (!list.empty() && list.front().url()) return imageService->data(*list.front().url());
        return rx::Observable<foundation::Data>::error(std::make_exception_ptr(Error(Error::Case::noImageAvailable)));
    });
}

}  // namespace

FetchOfferDetailsUseCase::FetchOfferDetailsUseCase(const OutletOffer& outletOffer,
                                                   const std::shared_ptr<OffersServiceType>& offersService,
                                                   std::shared_ptr<DataServiceType> imageService)
    : imageService_(std::move(imageService)),
      offerRecord_(offersService->offerData(outletOffer).share(1)),
      offer_(offerRecord_.map([](const OfferData& data) { return data.offer(); })),
      outlet_(offerRecord_.map([](const OfferData& data) { return data.outlet(); })),
      // The link's own offer identifier, whatever the record says.
      image_(dataOfFirstPicture(offersService->offerImages(outletOffer.offerId()), imageService_)) {}

}  // namespace domain
