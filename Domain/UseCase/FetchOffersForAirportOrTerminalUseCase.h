#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Domain/Entity/EitherAirportOrTerminal.h"
#include "Domain/Entity/OfferData.h"
#include "Domain/Services/AllServiceProviders.h"
#include "Domain/Services/ServiceError.h"
#include "Domain/UseCase/UseCaseType.h"
#include "Foundation/Data.h"

namespace domain {

class FetchOffersForAirportOrTerminalUseCaseType : public UseCaseType {
public:
    virtual rx::Observable<Airport> airport() const = 0;
    // Absent for a whole airport.
    virtual rx::Observable<std::optional<Terminal>> terminal() const = 0;
    // The offers a signed-in member is shown; nothing at all while signed out.
    virtual rx::Observable<std::vector<OfferData>> offersData() const = 0;
    // The bytes of the first listed picture of the offer that has an address.
    virtual rx::Observable<foundation::Data> dataForImage(const std::string& offerId) const = 0;
    // offersData narrowed to the category with exactly this raw value.
    virtual rx::Observable<std::vector<OfferData>> offersTupleData(const std::string& category) const = 0;
};

// The offers of an airport or of one terminal. The airport and the offers are asked for once, at
// construction; each subscription subscribes to those streams anew.
class FetchOffersForAirportOrTerminalUseCase final : public FetchOffersForAirportOrTerminalUseCaseType {
public:
    enum class ErrorCase { noImageAvailable };
    friend const char* describe(ErrorCase) noexcept { return "The offer has no picture."; }
    using Error = ServiceError<ErrorCase>;

    using Services = ProviderComposition<AirportsServiceProviderType, AuthenticationServiceProviderType,
                                         ImageServiceProviderType, OffersServiceProviderType>;

    FetchOffersForAirportOrTerminalUseCase(const EitherAirportOrTerminal& with, const Services& services);

    rx::Observable<Airport> airport() const override { return airport_; }
    rx::Observable<std::optional<Terminal>> terminal() const override { return terminal_; }
    rx::Observable<std::vector<OfferData>> offersData() const override { return offersData_; }
    rx::Observable<foundation::Data> dataForImage(const std::string& offerId) const override;
    rx::Observable<std::vector<OfferData>> offersTupleData(const std::string& category) const override;

    // Replaces the airport stream of this value only.
    void setAirport(rx::Observable<Airport> airport) { airport_ = std::move(airport); }

private:
    struct Streams {
        rx::Observable<Airport> airport;
        rx::Observable<std::optional<Terminal>> terminal;
        rx::Observable<std::vector<OfferData>> offersData;
    };
    static Streams placeStreams(const EitherAirportOrTerminal& place, const Services& services);
    FetchOffersForAirportOrTerminalUseCase(Streams streams, const Services& services);

    rx::Observable<Airport> airport_;
    rx::Observable<std::optional<Terminal>> terminal_;
    rx::Observable<std::vector<OfferData>> offersData_;
    Services services_;
};

}  // namespace domain
