/*
 * Declares the terminals screen's view model. Three string variables feed the bar title and the
 * header; start fills them while make builds the view model. An observable of rows is made lazily.
 * The concrete class holds both use cases and the navigator strongly. Its dispose bag keeps the
 * header subscription alive as long as the view model lives. Rows are typed through the cell
 * view-model interface, so a cell binds to any implementation of it.
 */
#pragma once

#include "App/UI/TerminalsList/TerminalsListCellViewModel.h"
#include "App/UI/TerminalsList/TerminalsListNavigator.h"

#include "Domain/UseCase/FetchAirportBenefitsUseCase.h"
#include "Domain/UseCase/FetchTerminalsListForAirportUseCase.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Observable.h"
#include "Rx/Subjects/Variable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

using TerminalsListCellViewModels = std::vector<std::shared_ptr<TerminalsListCellViewModelType>>;

class TerminalsListViewModelType {
public:
    virtual ~TerminalsListViewModelType() = default;
    // The airport's name, for the navigation bar.
    virtual const rx::Variable<std::string>& title() const = 0;
    // These stay empty until start's airport subscription delivers. cityAndCountryName holds the
    // city and country joined by a comma.
    virtual const rx::Variable<std::string>& airportName() const = 0;
    virtual const rx::Variable<std::string>& cityAndCountryName() const = 0;
    // The terminals that have a lounge or an offer, in the airports service's order; each
    // subscription fetches them anew. A failed fetch is shown through the navigator and ends
    // the rows.
    virtual rx::Observable<TerminalsListCellViewModels> terminalsListCellViewModels() = 0;
};

class TerminalsListViewModel final : public TerminalsListViewModelType,
                                     public std::enable_shared_from_this<TerminalsListViewModel> {
public:
    // The header texts are set from the airport before this returns.
    static std::shared_ptr<TerminalsListViewModel> make(
        std::shared_ptr<domain::FetchTerminalsListForAirportUseCaseType> terminalsListUseCase,
        std::shared_ptr<domain::FetchAirportBenefitsUseCaseType> terminalBenefitsUseCase,
        std::shared_ptr<TerminalsListNavigatorType> navigator);

    const rx::Variable<std::string>& title() const override { return title_; }
    const rx::Variable<std::string>& airportName() const override { return airportName_; }
    const rx::Variable<std::string>& cityAndCountryName() const override { return cityAndCountryName_; }
    // Made on the first read and kept.
    rx::Observable<TerminalsListCellViewModels> terminalsListCellViewModels() override;

private:
    TerminalsListViewModel(std::shared_ptr<domain::FetchTerminalsListForAirportUseCaseType> terminalsListUseCase,
                           std::shared_ptr<domain::FetchAirportBenefitsUseCaseType> terminalBenefitsUseCase,
                           std::shared_ptr<TerminalsListNavigatorType> navigator);
    void start();
    // Builds a row's tap action for one terminal code.
    rx::Action<rx::Unit, rx::Unit> navigateToTerminalAction(const std::string& terminalCode);
    // The method is static, so it reads no view model state; the use case is passed in explicitly.
    static rx::Observable<std::vector<domain::TerminalBenefits>> terminalsWithBenefits(
        const std::shared_ptr<domain::FetchAirportBenefitsUseCaseType>& benefitsUseCase,
        const std::vector<domain::Terminal>& terminals);

    // All three start empty, so bindings made before the airport arrives show blank text.
    rx::Variable<std::string> title_{""};
    rx::Variable<std::string> airportName_{""};
    rx::Variable<std::string> cityAndCountryName_{""};
    // Stays empty until terminalsListCellViewModels is first called.
    std::optional<rx::Observable<TerminalsListCellViewModels>> terminalsListCellViewModels_;
    std::shared_ptr<domain::FetchTerminalsListForAirportUseCaseType> terminalsListUseCase_;
    std::shared_ptr<domain::FetchAirportBenefitsUseCaseType> terminalBenefitsUseCase_;
    std::shared_ptr<TerminalsListNavigatorType> navigator_;
    // Holds the airport subscription made by start; the subscription ends when the view model is
    // destroyed.
    rx::DisposeBag disposeBag_;
};

}  // namespace app
