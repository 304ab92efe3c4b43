#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Domain/Entity/EitherAirportOrTerminal.h"
#include "Domain/Entity/Lounge.h"
#include "Domain/Services/AllServiceProviders.h"
#include "Domain/Services/ServiceError.h"
#include "Domain/UseCase/UseCaseType.h"
#include "Foundation/Data.h"

namespace domain {

class FetchLoungesForAirportOrTerminalUseCaseType : public UseCaseType {
public:
    virtual rx::Observable<Airport> airport() const = 0;
    // Absent for a whole airport.
    virtual rx::Observable<std::optional<Terminal>> terminal() const = 0;
    virtual rx::Observable<std::vector<Lounge>> lounges() const = 0;
    // The bytes of the lounge's primary picture: the first one listed that has an address.
    virtual rx::Observable<foundation::Data> dataForPrimaryImage(const std::string& loungeCode) const = 0;
};

// The lounges of an airport or of one terminal, with the airport they belong to. The airport and
// the lounges are asked for once, at construction; copies share those streams.
class FetchLoungesForAirportOrTerminalUseCase final : public FetchLoungesForAirportOrTerminalUseCaseType {
public:
    enum class ErrorCase { noImageAvailable };
    friend const char* describe(ErrorCase) noexcept { return "The lounge has no picture."; }
    using Error = ServiceError<ErrorCase>;

    using Services = ProviderComposition<AirportsServiceProviderType, ImageServiceProviderType>;

    FetchLoungesForAirportOrTerminalUseCase(const EitherAirportOrTerminal& with, const Services& services);

    rx::Observable<Airport> airport() const override { return airport_; }
    rx::Observable<std::optional<Terminal>> terminal() const override { return terminal_; }
    rx::Observable<std::vector<Lounge>> lounges() const override { return lounges_; }
    rx::Observable<foundation::Data> dataForPrimaryImage(const std::string& loungeCode) const override;

    // Replaces the airport stream of this value only.
    void setAirport(rx::Observable<Airport> airport) { airport_ = std::move(airport); }

private:
    struct Streams {
        rx::Observable<Airport> airport;
        rx::Observable<std::optional<Terminal>> terminal;
        rx::Observable<std::vector<Lounge>> lounges;
    };
    static Streams placeStreams(const EitherAirportOrTerminal& place, AirportsServiceType& airports);
    FetchLoungesForAirportOrTerminalUseCase(Streams streams, const Services& services);

    rx::Observable<Airport> airport_;
    rx::Observable<std::optional<Terminal>> terminal_;
    rx::Observable<std::vector<Lounge>> lounges_;
    Services services_;
};

}  // namespace domain
