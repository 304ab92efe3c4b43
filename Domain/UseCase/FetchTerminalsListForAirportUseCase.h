#pragma once

#include <memory>
#include <vector>

#include "Domain/Entity/Airport.h"
#include "Domain/Entity/Terminal.h"
#include "Domain/Services/AirportsService.h"
#include "Domain/UseCase/UseCaseType.h"

namespace domain {

class FetchTerminalsListForAirportUseCaseType : public UseCaseType {
public:
    virtual rx::Observable<Airport> airport() const = 0;
    virtual rx::Observable<std::vector<Terminal>> terminals() const = 0;
};

// An airport and every terminal the airports service lists for it, asked for once at
// construction; copies share both streams.
class FetchTerminalsListForAirportUseCase final : public FetchTerminalsListForAirportUseCaseType {
public:
    FetchTerminalsListForAirportUseCase(const Airport& with, AirportsServiceType& airportsService);

    rx::Observable<Airport> airport() const override { return airport_; }
    rx::Observable<std::vector<Terminal>> terminals() const override { return terminals_; }

private:
    rx::Observable<Airport> airport_;
    rx::Observable<std::vector<Terminal>> terminals_;
};

}  // namespace domain
