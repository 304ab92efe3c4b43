#pragma once

#include "App/UI/Navigator/LoadingViewStateType.h"
#include "App/UI/Search/SearchNavigator.h"
#include "App/UI/Search/SearchResult.h"

#include "Domain/UseCase/FetchAirportsListForSearchUseCase.h"

#include "Rx/Action.h"
#include "Rx/Observable.h"
#include "Rx/Unit.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

class SearchViewModelType {
public:
    virtual ~SearchViewModelType() = default;
    // A text to the rows of the airports that match it, in the search's ranking.
    virtual rx::Action<std::string, std::vector<SearchResult>> listAirportsMatchingStringAction() = 0;
    // An airport code to the screen the airport calls for.
    virtual rx::Action<std::string, rx::Unit> openAirportDetailsAction() = 0;
    // True while the keyboard may be shown; none when the screen does not wait for the splash.
    virtual std::optional<rx::Observable<bool>> showKeyboard() const = 0;
    // Records the chosen row.
    virtual void didSelect(const SearchResult& result) = 0;
};

class SearchViewModel final : public SearchViewModelType, public std::enable_shared_from_this<SearchViewModel> {
public:
    static std::shared_ptr<SearchViewModel>
    make(std::shared_ptr<domain::FetchAirportsListForSearchUseCaseType> searchUseCase,
         std::shared_ptr<SearchNavigatorType> navigator,
         std::optional<rx::Observable<LoadingViewState>> loadingViewState);

    rx::Action<std::string, std::vector<SearchResult>> listAirportsMatchingStringAction() override
    {
        return *listAirportsMatchingStringAction_;
    }
    rx::Action<std::string, rx::Unit> openAirportDetailsAction() override { return *openAirportDetailsAction_; }
    std::optional<rx::Observable<bool>> showKeyboard() const override { return showKeyboard_; }
    void didSelect(const SearchResult& result) override;

    // The phrase recorded for a chosen row.
    static std::string searchPhrase(const SearchResult& result);

private:
    SearchViewModel(std::shared_ptr<domain::FetchAirportsListForSearchUseCaseType> searchUseCase,
                    std::shared_ptr<SearchNavigatorType> navigator,
                    std::optional<rx::Observable<LoadingViewState>> loadingViewState);
    void start();
    rx::Observable<std::vector<SearchResult>> airportsMatching(const std::string& string);

    std::optional<rx::Action<std::string, std::vector<SearchResult>>> listAirportsMatchingStringAction_;
    std::optional<rx::Action<std::string, rx::Unit>> openAirportDetailsAction_;
    std::optional<rx::Observable<bool>> showKeyboard_;
    std::shared_ptr<domain::FetchAirportsListForSearchUseCaseType> searchUseCase_;
    std::shared_ptr<SearchNavigatorType> navigator_;
};

}  // namespace app
