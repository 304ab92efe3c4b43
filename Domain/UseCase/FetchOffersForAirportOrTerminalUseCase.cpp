#include "Domain/UseCase/FetchOffersForAirportOrTerminalUseCase.h"

#include <tuple>

#include "Domain/UseCase/ShownContent.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Filter.h"
#include "Rx/Operators/Map.h"

namespace domain {
namespace {

using Offers = std::vector<OfferData>;

// The latest offers whenever they or the sign-in flag change, only while signed in.
rx::Observable<Offers> shownOffers(const rx::Observable<Offers>& offers, const rx::Observable<bool>& isSignedIn) {
    return rx::combineLatest(offers, isSignedIn)
        .filter([](const std::tuple<Offers, bool>& pair) { return std::get<1>(pair); })
        .map([](const std::tuple<Offers, bool>& pair) { return offersOfKnownCategory(std::get<0>(pair)); });
}

}  // namespace

FetchOffersForAirportOrTerminalUseCase::FetchOffersForAirportOrTerminalUseCase(const EitherAirportOrTerminal& with,
                                                                               const Services& services)
    : FetchOffersForAirportOrTerminalUseCase(placeStreams(with, services), services) {}

FetchOffersForAirportOrTerminalUseCase::FetchOffersForAirportOrTerminalUseCase(Streams streams, const Services& services)
    : airport_(std::move(streams.airport)),
      terminal_(std::move(streams.terminal)),
      offersData_(std::move(streams.offersData)),
      services_(services) {}

// Reads the airports, offers and authentication services, then asks for the airport and then the
// offers of the place.
FetchOffersForAirportOrTerminalUseCase::Streams FetchOffersForAirportOrTerminalUseCase::placeStreams(
    const EitherAirportOrTerminal& place, const Services& services) {
    const auto airports = services.provider<AirportsServiceProviderType>()->airportsService();
    const auto offers = services.provider<OffersServiceProviderType>()->offersService();
    const auto authentication = services.provider<AuthenticationServiceProviderType>()->authenticationService();
    const auto isSignedIn = authentication->isAuthenticated();
    if (const auto* terminal = place.asTerminal()) {
        auto airport = airports->airport(terminal->airportCode());
        auto present = rx::Observable<std::optional<Terminal>>::just(*terminal);
        auto source = offers->offersDataInTerminal(terminal->code());
        return {std::move(airport), std::move(present), shownOffers(source, isSignedIn)};
    }
    const std::string& code = place.asAirport()->code();
    auto airport = airports->airport(code);
    auto absent = rx::Observable<std::optional<Terminal>>::just(std::nullopt);
    auto source = offers->offersDataAtAirport(code);
    return {std::move(airport), std::move(absent), shownOffers(source, isSignedIn)};
}

rx::Observable<foundation::Data> FetchOffersForAirportOrTerminalUseCase::dataForImage(const std::string& offerId) const {
    auto imageService = services_.provider<ImageServiceProviderType>()->imageService();
    const auto offers = services_.provider<OffersServiceProviderType>()->offersService();
    return dataOfFirstPictureWithAddress<Error>(offers->offerImages(offerId), std::move(imageService));
}

rx::Observable<std::vector<OfferData>> FetchOffersForAirportOrTerminalUseCase::offersTupleData(
    const std::string& category) const {
    // Only the exact raw text names a category; any other text selects nothing.
    const auto selected = OfferCategory::fromRawValue(category);
    return offersData_.map([selected](const Offers& offers) {
        Offers inCategory;
        if (!selected) return inCategory;
        for (const auto& offer : offers) {
            if (offer.offer().category() == *selected) inCategory.push_back(offer);
        }
        return inCategory;
    });
}

}  // namespace domain
