#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Domain/Entity/OfferData.h"
#include "Domain/Entity/OfferImage.h"
#include "Domain/Entity/OutletOffer.h"
#include "Rx/Observable.h"

namespace domain {

// The offers shown at an airport or terminal, one offer's data and its pictures. Every stream
// gives the current value on subscription.
// offersData(terminalCode:) and offersData(airportCode:) take the same kind of argument, so they
// are named for the place here.
class OffersServiceType {
public:
    virtual ~OffersServiceType() = default;

    virtual rx::Observable<std::vector<OfferData>> offersDataInTerminal(const std::string& terminalCode) = 0;
    virtual rx::Observable<std::vector<OfferData>> offersDataAtAirport(const std::string& airportCode) = 0;
    virtual rx::Observable<OfferData> offerData(const OutletOffer& outletOffer) = 0;
    // In delivered order: the first picture with an address is the one shown.
    virtual rx::Observable<std::vector<OfferImage>> offerImages(const std::string& offerId) = 0;
    // Removes every stored offer; called on a background thread. Throws on failure.
    virtual void removeAllOffersData() = 0;
};

class OffersServiceProviderType {
public:
    virtual ~OffersServiceProviderType() = default;
    virtual std::shared_ptr<OffersServiceType> offersService() const = 0;
};

}  // namespace domain
