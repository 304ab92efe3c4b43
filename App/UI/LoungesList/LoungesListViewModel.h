#pragma once

#include "App/UI/LoungesList/LoungesListNavigator.h"
#include "App/UI/LoungesList/LoungesListViewModelType.h"

#include "Domain/UseCase/FetchLoungesForAirportOrTerminalUseCase.h"

#include "Rx/Disposables/DisposeBag.h"

#include <memory>
#include <optional>

namespace app {

// The lounge list's texts, rows and count from the lounge use case. The title and the airport's
// name follow every airport the use case delivers.
class LoungesListViewModel final : public LoungesListViewModelType,
                                   public std::enable_shared_from_this<LoungesListViewModel> {
public:
    // The name and title subscriptions start before this returns.
    static std::shared_ptr<LoungesListViewModel> make(
        std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType> useCase,
        std::shared_ptr<LoungesListNavigatorType> navigator);

    const rx::Variable<std::string>& title() const override { return title_; }
    const rx::Variable<std::string>& airportName() const override { return airportName_; }
    const rx::Variable<std::string>& terminalName() const override { return terminalName_; }
    // Both made on the first read and kept; not shared between subscribers.
    rx::Observable<LoungeListCellViewModels> loungeListCellViewModels() override;
    rx::Observable<std::size_t> loungesCount() override;

private:
    LoungesListViewModel(std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType> useCase,
                         std::shared_ptr<LoungesListNavigatorType> navigator);
    void start();
    rx::Action<rx::Unit, rx::Unit> navigateToLoungeAction(const domain::Lounge& lounge);

    rx::Variable<std::string> title_{""};
    rx::Variable<std::string> airportName_{""};
    rx::Variable<std::string> terminalName_{""};
    std::optional<rx::Observable<LoungeListCellViewModels>> loungeListCellViewModels_;
    std::optional<rx::Observable<std::size_t>> loungesCount_;
    std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType> useCase_;
    rx::Observable<std::optional<domain::Terminal>> terminal_;
    std::shared_ptr<LoungesListNavigatorType> navigator_;
    rx::DisposeBag disposeBag_;
};

// The list's navigation title: the airport's code, then a space and the terminal's name when
// there is one.
std::string loungesListTitle(const domain::Airport& airport, const std::optional<domain::Terminal>& terminal);

}  // namespace app
