/*
 * View model of the lounge list. make constructs it and calls start, which subscribes to the use
 * case's terminal and airport streams and fills terminalName_, airportName_ and title_. The row
 * models and the count are built on first request and cached, so later calls return the same
 * observable. Every use-case stream goes through showingFailure with the navigator before use.
 */
#include "App/UI/LoungesList/LoungesListViewModel.h"

#include "App/UI/LoungesList/LoungeListCellViewModel.h"

#include "Rx/Command.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Map.h"
#include "Rx/Weakly.h"

namespace app {

std::string loungesListTitle(const domain::Airport& airport, const std::optional<domain::Terminal>& terminal)
{
    // For example, airport code "ABC" with a terminal named "T2" gives "ABC T2"; with no terminal
    // the result is just "ABC".
    return terminal ? airport.code() + " " + terminal->name() : airport.code();
}

std::shared_ptr<LoungesListViewModel> LoungesListViewModel::make(
    std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType> useCase,
    std::shared_ptr<LoungesListNavigatorType> navigator)
{
    std::shared_ptr<LoungesListViewModel> viewModel(new LoungesListViewModel(std::move(useCase), std::move(navigator)));
    // start runs after construction, so its subscriptions begin on a fully built object that a
    // shared pointer already owns.
    viewModel->start();
    return viewModel;
}

LoungesListViewModel::LoungesListViewModel(std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType> useCase,
                                           std::shared_ptr<LoungesListNavigatorType> navigator)
    : useCase_(std::move(useCase)),
      terminal_(showingFailure(useCase_->terminal(), navigator)),
      navigator_(std::move(navigator))
{
}

void LoungesListViewModel::start()
{
    terminal_
        .subscribe(rx::weakly(this,
                              [](LoungesListViewModel& self, const std::optional<domain::Terminal>& terminal) {
                                  // Without a terminal, the name is set to the empty string.
                                  self.terminalName_.setValue(terminal ? terminal->name() : std::string());
                              }))
        .disposed(disposeBag_);
    // A read that fails is shown through the navigator; the screen keeps what it shows.
    const auto airportOfPlace = showingFailure(useCase_->airport(), navigator_);
    airportOfPlace
        .subscribe(rx::weakly(this, [](LoungesListViewModel& self,
                                       const domain::Airport& airport) { self.airportName_.setValue(airport.name()); }))
        .disposed(disposeBag_);
    // combineLatest emits only once both streams have produced a value, then again on each later
    // value from either stream.
    rx::combineLatest(airportOfPlace, terminal_)
        .subscribe(rx::weakly(
            this,
            [](LoungesListViewModel& self, const std::tuple<domain::Airport, std::optional<domain::Terminal>>& pair) {
                self.title_.setValue(loungesListTitle(std::get<0>(pair), std::get<1>(pair)));
            }))
        .disposed(disposeBag_);
}

rx::Observable<LoungeListCellViewModels> LoungesListViewModel::loungeListCellViewModels()
{
    // Built once and cached, so the rows and the count derived from them share one pipeline.
    if (!loungeListCellViewModels_) {
        loungeListCellViewModels_ =
            showingFailure(useCase_->lounges(), navigator_)
                .map(rx::weakly(this, [](LoungesListViewModel& self, const std::vector<domain::Lounge>& lounges) {
                    LoungeListCellViewModels rows;
                    rows.reserve(lounges.size());
                    for (const auto& lounge : lounges) {
                        // Each row gets its own picture stream, looked up by the lounge's code,
                        // and a command bound to that lounge.
                        rows.push_back(std::make_shared<LoungeListCellViewModel>(
                            lounge.name(), self.useCase_->dataForPrimaryImage(lounge.code()),
                            self.navigateToLoungeAction(lounge)));
                    }
                    return rows;
                }));
    }
    return *loungeListCellViewModels_;
}

rx::Observable<std::size_t> LoungesListViewModel::loungesCount()
{
    if (!loungesCount_)
        loungesCount_ = loungeListCellViewModels().map([](const LoungeListCellViewModels& rows) { return rows.size(); });
    return *loungesCount_;
}

rx::Action<rx::Unit, rx::Unit> LoungesListViewModel::navigateToLoungeAction(const domain::Lounge& lounge)
{
    // The command keeps its own copy of the lounge, so a later list does not change which lounge
    // it opens.
    return rx::command(
        rx::weakly(this, [lounge](LoungesListViewModel& self) { self.navigator_->navigateToLounge(lounge); }));
}

}  // namespace app
