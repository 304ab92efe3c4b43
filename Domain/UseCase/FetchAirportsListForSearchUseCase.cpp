#include "Domain/UseCase/FetchAirportsListForSearchUseCase.h"

#include <tuple>

#include "Rx/Rx.h"

namespace domain {
namespace {

rx::Observable<std::vector<AirportSearchMatch>> makeSearch(
    const std::shared_ptr<AirportsServiceType>& airportsService,
    const rx::Observable<AuthenticationState>& states,
    const rx::Observable<std::string>& terms) {
    return rx::zip(states, terms).flatMap([airportsService](const std::tuple<AuthenticationState, std::string>& pair) {
        const auto& [state, term] = pair;
        const auto profile = state.userProfile();
        const bool isDMCAvailable = profile && profile->isDMCAvailable();
        return airportsService->airports(term, isDMCAvailable).map([term](const std::vector<Airport>& candidates) {
            return rankedAirportMatches(candidates, term);
        });
    });
}

}  // namespace

FetchAirportsListForSearchUseCase::FetchAirportsListForSearchUseCase(
    std::shared_ptr<AirportsServiceType> airportsService,
    const std::shared_ptr<AuthenticationServiceType>& authenticationService)
    : airportsService_(std::move(airportsService)),
      searchTerm_(std::make_shared<rx::Variable<std::string>>(std::string())),
      // Only the variable's stream is captured, so that the variable ends with the last copy.
      airports_(makeSearch(airportsService_, authenticationService->authenticationStateUpdates(),
                           searchTerm_->asObservable())) {}

std::vector<AirportSearchMatch> rankedAirportMatches(const std::vector<Airport>& candidates, const std::string& searchTerm) {
    const SearchQuery query(searchTerm);
    std::vector<AirportSearchMatch> matches;
    for (const auto& airport : candidates) {
        if (auto matched = AirportSearchMatch::make(airport, query)) matches.push_back(std::move(*matched));
    }
    AirportSearchMatch::sortInShownOrder(matches);
    return matches;
}

}  // namespace domain
