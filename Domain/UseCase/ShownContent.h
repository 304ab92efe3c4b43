#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "Domain/Entity/OfferData.h"
#include "Domain/Services/DataService.h"
#include "Foundation/Data.h"
#include "Rx/Observable.h"
#include "Rx/Operators/FlatMap.h"

namespace domain {

// The offers a signed-in member is shown: all but those of the unknown category, in order.
std::vector<OfferData> offersOfKnownCategory(const std::vector<OfferData>& offers);

// For each delivered list of pictures, the bytes of the first picture that has an address; a list
// without one fails with `Error::Case::noImageAvailable`. Every list starts its own request.
template <typename Error, typename Picture>
rx::Observable<foundation::Data> dataOfFirstPictureWithAddress(const rx::Observable<std::vector<Picture>>& pictures,
                                                               std::shared_ptr<DataServiceType> imageService) {
    return pictures.flatMap([imageService = std::move(imageService)](const std::vector<Picture>& list) {
        for (const auto& picture : list) {
            if (picture.url()) return imageService->data(*picture.url());
        }
        return rx::Observable<foundation::Data>::error(
            std::make_exception_ptr(Error(Error::Case::noImageAvailable)));
    });
}

}  // namespace domain
