/*
 * Turns an airport's terminals into list rows. start fills the header texts once from the airport.
 * The rows observable chains the terminals list into a benefits look-up per terminal, keeps only
 * terminals with a lounge or an offer, and maps each one to a row whose tap asks the navigator for
 * that terminal. Failures on both streams pass through showingFailure with the navigator.
 * Callbacks reach the view model only through rx::weakly.
 */
#include "App/UI/TerminalsList/TerminalsListViewModel.h"

#include "Rx/Command.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Weakly.h"

namespace app {

std::shared_ptr<TerminalsListViewModel> TerminalsListViewModel::make(
    std::shared_ptr<domain::FetchTerminalsListForAirportUseCaseType> terminalsListUseCase,
    std::shared_ptr<domain::FetchAirportBenefitsUseCaseType> terminalBenefitsUseCase,
    std::shared_ptr<TerminalsListNavigatorType> navigator)
{
    // start runs only after the shared_ptr exists, so the object is complete and owned before its
    // subscription begins.
    std::shared_ptr<TerminalsListViewModel> viewModel(new TerminalsListViewModel(
        std::move(terminalsListUseCase), std::move(terminalBenefitsUseCase), std::move(navigator)));
    viewModel->start();
    return viewModel;
}

TerminalsListViewModel::TerminalsListViewModel(
    std::shared_ptr<domain::FetchTerminalsListForAirportUseCaseType> terminalsListUseCase,
    std::shared_ptr<domain::FetchAirportBenefitsUseCaseType> terminalBenefitsUseCase,
    std::shared_ptr<TerminalsListNavigatorType> navigator)
    : terminalsListUseCase_(std::move(terminalsListUseCase)),
      terminalBenefitsUseCase_(std::move(terminalBenefitsUseCase)), navigator_(std::move(navigator))
{
}

void TerminalsListViewModel::start()
{
    showingFailure(terminalsListUseCase_->airport(), navigator_)
        .subscribe(rx::weakly(this,
                              [](TerminalsListViewModel& self, const domain::Airport& airport) {
                                  self.title_.setValue(airport.name());
                                  self.airportName_.setValue(airport.name());
                                  // The title and airportName both take the airport's name. The
                                  // city line joins city and country with a comma, so "Paris" and
                                  // "France" give "Paris, France".
                                  self.cityAndCountryName_.setValue(airport.city() + ", " + airport.country());
                              }))
        .disposed(disposeBag_);
}

rx::Observable<TerminalsListCellViewModels> TerminalsListViewModel::terminalsListCellViewModels()
{
    if (!terminalsListCellViewModels_) {
        // The flatMap step captures a copy of the use case pointer rather than this, so it does
        // not depend on the view model.
        auto benefitsUseCase = terminalBenefitsUseCase_;
        // A further list of terminals starts a further combination; the earlier ones go on.
        terminalsListCellViewModels_ =
            showingFailure(terminalsListUseCase_->terminals().flatMap(
                               [benefitsUseCase](const std::vector<domain::Terminal>& terminals) {
                                   return terminalsWithBenefits(benefitsUseCase, terminals);
                               }),
                           navigator_)
                .map(rx::weakly(
                    this, [](TerminalsListViewModel& self, const std::vector<domain::TerminalBenefits>& benefits) {
                        TerminalsListCellViewModels rows;
                        // One row per kept terminal, in the order terminalsWithBenefits left them.
                        rows.reserve(benefits.size());
                        for (const auto& terminal : benefits) {
                            // Each action captures its own terminal's code, so tapping the second
                            // row navigates with that row's code.
                            rows.push_back(std::make_shared<TerminalsListCellViewModel>(
                                terminal.terminal().name(), self.navigateToTerminalAction(terminal.terminal().code())));
                        }
                        return rows;
                    }));
    }
    return *terminalsListCellViewModels_;
}

// Waits for every terminal's benefits, then keeps those with a lounge or an offer, in order.
rx::Observable<std::vector<domain::TerminalBenefits>> TerminalsListViewModel::terminalsWithBenefits(
    const std::shared_ptr<domain::FetchAirportBenefitsUseCaseType>& benefitsUseCase,
    const std::vector<domain::Terminal>& terminals)
{
    std::vector<rx::Observable<domain::TerminalBenefits>> benefits;
    benefits.reserve(terminals.size());
    // One benefits observable per terminal, in list order. combineLatest emits only once each of
    // them has emitted, and again whenever any one of them emits.
    for (const auto& terminal : terminals)
        benefits.push_back(benefitsUseCase->terminalBenefits(terminal.code()));
    return rx::combineLatest(std::move(benefits)).map([](const std::vector<domain::TerminalBenefits>& all) {
        std::vector<domain::TerminalBenefits> kept;
        for (const auto& terminal : all) {
            // A terminal stays if it has at least one lounge or any offers data. For example, with
            // three terminals where only the second has neither, the first and third remain, in
            // that order.
            if (!terminal.lounges().empty() || !terminal.offersData().empty())
                kept.push_back(terminal);
        }
        return kept;
    });
}

rx::Action<rx::Unit, rx::Unit> TerminalsListViewModel::navigateToTerminalAction(const std::string& terminalCode)
{
    // The code is captured by value, so the action outlives the caller's string; each run asks the
    // navigator again.
    return rx::command(rx::weakly(
        this, [terminalCode](TerminalsListViewModel& self) { self.navigator_->navigateToTerminal(terminalCode); }));
}

}  // namespace app
