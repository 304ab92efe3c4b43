#include "Domain/UseCase/FetchTerminalsListForAirportUseCase.h"

namespace domain {

FetchTerminalsListForAirportUseCase::FetchTerminalsListForAirportUseCase(const Airport& with,
                                                                         AirportsServiceType& airportsService)
    : airport_(rx::Observable<Airport>::just(with)), terminals_(airportsService.terminals(with)) {}

}  // namespace domain
