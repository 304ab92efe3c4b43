#include "Domain/UseCase/FetchLoungesForAirportOrTerminalUseCase.h"

#include "Domain/UseCase/ShownContent.h"

namespace domain {

FetchLoungesForAirportOrTerminalUseCase::FetchLoungesForAirportOrTerminalUseCase(const EitherAirportOrTerminal& with,
                                                                                 const Services& services)
    : FetchLoungesForAirportOrTerminalUseCase(
          placeStreams(with, *services.provider<AirportsServiceProviderType>()->airportsService()),
          services) {}

FetchLoungesForAirportOrTerminalUseCase::FetchLoungesForAirportOrTerminalUseCase(Streams streams, const Services& services)
    : airport_(std::move(streams.airport)),
      terminal_(std::move(streams.terminal)),
      lounges_(std::move(streams.lounges)),
      services_(services) {}

// Asks in this order: the airport, then the lounges.
FetchLoungesForAirportOrTerminalUseCase::Streams FetchLoungesForAirportOrTerminalUseCase::placeStreams(
    const EitherAirportOrTerminal& place, AirportsServiceType& airports) {
    if (const auto* terminal = place.asTerminal()) {
        auto airport = airports.airport(terminal->airportCode());
        auto present = rx::Observable<std::optional<Terminal>>::just(*terminal);
        return {std::move(airport), std::move(present), airports.lounges(*terminal)};
    }
    const Airport& airport = *place.asAirport();
    auto fetched = airports.airport(airport.code());
    auto absent = rx::Observable<std::optional<Terminal>>::just(std::nullopt);
    return {std::move(fetched), std::move(absent), airports.lounges(airport)};
}

rx::Observable<foundation::Data> FetchLoungesForAirportOrTerminalUseCase::dataForPrimaryImage(
    const std::string& loungeCode) const {
    auto imageService = services_.provider<ImageServiceProviderType>()->imageService();
    const auto airports = services_.provider<AirportsServiceProviderType>()->airportsService();
    return dataOfFirstPictureWithAddress<Error>(airports->loungeImages(loungeCode), std::move(imageService));
}

}  // namespace domain
