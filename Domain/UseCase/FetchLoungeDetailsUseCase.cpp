#include "Domain/UseCase/FetchLoungeDetailsUseCase.h"

#include "Domain/UseCase/ShownContent.h"
#include "Rx/Operators/Map.h"

namespace domain {
namespace {

rx::Observable<std::optional<Terminal>> terminalOf(const Lounge& lounge, AirportsServiceType& airports) {
    if (!lounge.terminalCode()) return rx::Observable<std::optional<Terminal>>::just(std::nullopt);
    return airports.terminal(*lounge.terminalCode()).map([](const Terminal& terminal) {
        return std::optional<Terminal>(terminal);
    });
}

// Only the membership creation date says whether the member holds a digital card.
rx::Observable<bool> holdsDigitalCard(const AuthenticationServiceType& authentication) {
    return authentication.authenticationStateUpdates().flatMap([](const AuthenticationState& state) {
        const auto profile = state.userProfile();
        return rx::Observable<bool>::just(profile && profile->membershipCreationDate().has_value());
    });
}

}  // namespace

FetchLoungeDetailsUseCase::FetchLoungeDetailsUseCase(const Lounge& lounge, const Services& services)
    : FetchLoungeDetailsUseCase(lounge, services.provider<AirportsServiceProviderType>()->airportsService(),
                                services.provider<AuthenticationServiceProviderType>()->authenticationService(),
                                services) {}

// Members are declared in the order the requests are made.
FetchLoungeDetailsUseCase::FetchLoungeDetailsUseCase(const Lounge& lounge,
                                                     const std::shared_ptr<AirportsServiceType>& airports,
                                                     const std::shared_ptr<AuthenticationServiceType>& authentication,
                                                     const Services& services)
    : lounge_(airports->lounge(lounge.code())),
      loungeImages_(airports->loungeImages(lounge.code())),
      airport_(airports->airport(lounge.airportCode())),
      terminal_(terminalOf(lounge, *airports)),
      isUserAuthenticated_(authentication->isAuthenticated()),
      userHasDMC_(holdsDigitalCard(*authentication)),
      imageService_(services.provider<ImageServiceProviderType>()->imageService()) {}

rx::Observable<foundation::Data> FetchLoungeDetailsUseCase::dataForPrimaryImage() const {
    return dataOfFirstPictureWithAddress<Error>(loungeImages_, imageService_);
}

}  // namespace domain
