/*
 * Turns search text into result rows through an action, and forwards a chosen airport code to the
 * navigator through a command. The view model's optional keyboard stream is derived from the
 * loading state it is given. make is the only place start runs, and start builds both the action
 * and the command on a fully constructed object.
 */
#include "App/UI/Search/SearchViewModel.h"

#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/AnalyticsService.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/Text.h"

#include "Rx/Command.h"
#include "Rx/Operators/DistinctUntilChanged.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/Take.h"
#include "Rx/Weakly.h"

namespace app {

std::shared_ptr<SearchViewModel>
SearchViewModel::make(std::shared_ptr<domain::FetchAirportsListForSearchUseCaseType> searchUseCase,
                      std::shared_ptr<SearchNavigatorType> navigator,
                      std::optional<rx::Observable<LoadingViewState>> loadingViewState)
{
    std::shared_ptr<SearchViewModel> viewModel(
        new SearchViewModel(std::move(searchUseCase), std::move(navigator), std::move(loadingViewState)));
    viewModel->start();
    return viewModel;
}

SearchViewModel::SearchViewModel(std::shared_ptr<domain::FetchAirportsListForSearchUseCaseType> searchUseCase,
                                 std::shared_ptr<SearchNavigatorType> navigator,
                                 std::optional<rx::Observable<LoadingViewState>> loadingViewState)
    : searchUseCase_(std::move(searchUseCase)), navigator_(std::move(navigator))
{
    if (loadingViewState) {
        // True only for didDisappear. Repeats are dropped, so the keyboard is asked to change only
        // when the state crosses into or out of didDisappear.
        showKeyboard_ = loadingViewState->map([](LoadingViewState state) { return state == LoadingViewState::didDisappear; })
                            .distinctUntilChanged();
    }
}

void SearchViewModel::start()
{
    // Both the action and the command hold the view model weakly, so they do not keep it alive.
    listAirportsMatchingStringAction_.emplace(rx::weakly(
        this, [](SearchViewModel& self, const std::string& string) { return self.airportsMatching(string); }));
    openAirportDetailsAction_ =
        rx::command<std::string>(rx::weakly(this, [](SearchViewModel& self, const std::string& airportCode) {
            self.navigator_->navigateToAirport(airportCode);
        }));
}

// The term is set before subscribing: the use case searches the term current at each subscription.
rx::Observable<std::vector<SearchResult>> SearchViewModel::airportsMatching(const std::string& string)
{
    // Empty text gives an empty list at once and leaves the use case's term untouched.
    if (string.empty())
        return rx::Observable<std::vector<SearchResult>>::just(std::vector<SearchResult>{});
    searchUseCase_->searchTerm().setValue(string);
    return searchUseCase_->airports()
        .map([](const domain::AirportSearchResults& matches) {
            // The format is looked up again for each list that arrives.
            const std::string subtitleFormat = localized("SearchResultsCellSubtitle");
            std::vector<SearchResult> rows;
            rows.reserve(matches.size());
            for (const auto& match : matches) {
                const auto& airport = match.airport();
                // The identifier is the airport code, which the open command later receives; the
                // subtitle fills the format with the city and then the country.
                rows.push_back(SearchResult{airport.code(), airport.name(),
                                            formatted(subtitleFormat, {airport.city(), airport.country()})});
            }
            return rows;
        })
        .take(1);
}

std::string SearchViewModel::searchPhrase(const SearchResult& result)
{
    // A row with identifier X, title Y and subtitle Z gives "X / Y / Z".
    return result.identifier + " / " + result.title + " / " + result.subtitle;
}

void SearchViewModel::didSelect(const SearchResult& result) { trackInAnalytics(SearchEvent(searchPhrase(result))); }

}  // namespace app
