#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Domain/Entity/Benefits.h"
#include "Domain/Services/AllServiceProviders.h"
#include "Domain/Services/ServiceError.h"

namespace domain {

class FetchAirportBenefitsUseCaseType {
public:
    virtual ~FetchAirportBenefitsUseCaseType() = default;
    virtual rx::Observable<AirportBenefits> airportBenefits(const std::string& airportCode) const = 0;
    virtual rx::Observable<TerminalBenefits> terminalBenefits(const std::string& terminalCode) const = 0;
};

// What a member can use at an airport or a terminal; the counts decide the next screen. Offers
// are shown only to a signed-in member and never of the unknown category. An airport keeps the
// terminals that have a lounge or a shown offer. The streams hold the services they need, so the
// use case itself may go as soon as a stream is made.
class FetchAirportBenefitsUseCase final : public FetchAirportBenefitsUseCaseType {
public:
    enum class ErrorCase { missingTerminalBenefits };
    friend const char* describe(ErrorCase) noexcept { return "The terminal's benefits are missing."; }
    using Error = ServiceError<ErrorCase>;

    using Services =
        ProviderComposition<AirportsServiceProviderType, AuthenticationServiceProviderType, OffersServiceProviderType>;

    explicit FetchAirportBenefitsUseCase(const Services& services);

    rx::Observable<AirportBenefits> airportBenefits(const std::string& airportCode) const override;
    rx::Observable<TerminalBenefits> terminalBenefits(const std::string& terminalCode) const override;

    // The three services, shared with the streams this use case makes.
    struct Context {
        std::shared_ptr<AirportsServiceType> airportsService;
        std::shared_ptr<OffersServiceType> offersService;
        std::shared_ptr<AuthenticationServiceType> authenticationService;
    };

private:
    std::shared_ptr<const Context> context_;
};

}  // namespace domain
