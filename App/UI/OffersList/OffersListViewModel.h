#pragma once

#include "App/UI/OffersList/OffersListCellViewModel.h"
#include "App/UI/OffersList/OffersListNavigator.h"

#include "Domain/UseCase/FetchOffersForAirportOrTerminalUseCase.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Observable.h"
#include "Rx/Subjects/Variable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

using OffersListCellViewModels = std::vector<std::shared_ptr<OffersListCellViewModelType>>;

class OffersListViewModelType {
public:
    virtual ~OffersListViewModelType() = default;
    // The airport's code, then the terminal's name when the list is a terminal's.
    virtual const rx::Variable<std::string>& navigationTitle() const = 0;
    virtual rx::Observable<std::string> airportName() = 0;
    // Empty for a whole airport.
    virtual rx::Observable<std::string> terminalName() = 0;
    // The category and the number of its offers, in capitals; empty when there is none.
    virtual rx::Observable<std::string> offersHeading() = 0;
    // The category's offers in the use case's order; every subscription asks the use case anew.
    virtual rx::Observable<OffersListCellViewModels> offersListCellViewModels() = 0;
};

// The heading of a list of `count` offers of `category` (its raw text).
std::string offersHeadingText(const std::string& category, std::size_t count);

class OffersListViewModel final : public OffersListViewModelType,
                                  public std::enable_shared_from_this<OffersListViewModel> {
public:
    // `offersCategory` is the listed category's raw text. The title follows the place from the
    // moment this returns.
    static std::shared_ptr<OffersListViewModel> make(
        std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType> useCase,
        std::shared_ptr<OffersListNavigatorType> navigator, std::string offersCategory);

    const rx::Variable<std::string>& navigationTitle() const override { return navigationTitle_; }
    // Each made on its first read and kept.
    rx::Observable<std::string> airportName() override;
    rx::Observable<std::string> terminalName() override;
    rx::Observable<std::string> offersHeading() override;
    rx::Observable<OffersListCellViewModels> offersListCellViewModels() override;

private:
    OffersListViewModel(std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType> useCase,
                        std::shared_ptr<OffersListNavigatorType> navigator, std::string offersCategory);
    void start();
    rx::Action<rx::Unit, rx::Unit> selectAction(const domain::OutletOffer& outletOffer);

    rx::Variable<std::string> navigationTitle_{""};
    std::optional<rx::Observable<std::string>> airportName_;
    std::optional<rx::Observable<std::string>> terminalName_;
    std::optional<rx::Observable<std::string>> offersHeading_;
    std::optional<rx::Observable<OffersListCellViewModels>> offersListCellViewModels_;
    std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType> useCase_;
    std::shared_ptr<OffersListNavigatorType> navigator_;
    std::string category_;
    rx::DisposeBag disposeBag_;
};

}  // namespace app
