#pragma once

#include "App/UI/LoungesAndOffers/LoungesAndOffersNavigator.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersViewModelType.h"

#include "Domain/UseCase/FetchLoungesForAirportOrTerminalUseCase.h"
#include "Domain/UseCase/FetchOffersForAirportOrTerminalUseCase.h"

#include "Rx/Disposables/DisposeBag.h"

#include <memory>
#include <optional>

namespace app {

// The overview's texts and carousels from the lounge and offer use cases. Each section stream
// pairs the use-case streams element by element, so the sections wait for the offers too.
class LoungesAndOffersViewModel final : public LoungesAndOffersViewModelType,
                                        public std::enable_shared_from_this<LoungesAndOffersViewModel> {
public:
    // The title pairing starts before this returns.
    static std::shared_ptr<LoungesAndOffersViewModel> make(
        std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType> loungeUseCase,
        std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType> offersUseCase,
        std::shared_ptr<LoungesAndOffersNavigatorType> navigator);

    const rx::Variable<std::string>& title() const override { return title_; }
    const rx::Variable<std::string>& airportName() const override { return airportName_; }
    const rx::Variable<std::string>& terminalName() const override { return terminalName_; }
    // Both made on the first read and kept; not shared between subscribers.
    rx::Observable<std::shared_ptr<HorizontalListViewModelType>> loungesViewModel() override;
    rx::Observable<HorizontalListViewModels> offersViewModel() override;

private:
    LoungesAndOffersViewModel(std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType> loungeUseCase,
                              std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType> offersUseCase,
                              std::shared_ptr<LoungesAndOffersNavigatorType> navigator);
    void start();
    rx::Observable<std::shared_ptr<HorizontalListViewModelType>> getLoungesViewModel();
    rx::Observable<HorizontalListViewModels> getOffersViewModels();

    rx::Variable<std::string> title_{""};
    rx::Variable<std::string> airportName_{""};
    rx::Variable<std::string> terminalName_{""};
    std::optional<rx::Observable<std::shared_ptr<HorizontalListViewModelType>>> loungesViewModel_;
    std::optional<rx::Observable<HorizontalListViewModels>> offersViewModel_;
    std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType> loungesUseCase_;
    std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType> offersUseCase_;
    rx::Observable<std::optional<domain::Terminal>> terminal_;
    rx::Observable<domain::Airport> airport_;
    rx::Observable<std::vector<domain::Lounge>> lounges_;
    rx::Observable<std::vector<domain::OfferData>> offersData_;
    std::shared_ptr<LoungesAndOffersNavigatorType> navigator_;
    rx::DisposeBag disposeBag_;
};

// The place every view-all command of the overview leads to: the terminal when there is one.
domain::EitherAirportOrTerminal overviewPlace(const domain::Airport& airport,
                                              const std::optional<domain::Terminal>& terminal);
// The overview's navigation title: the airport's code, a space, the terminal's name (the space
// stays for an airport).
std::string overviewTitle(const domain::Airport& airport, const std::optional<domain::Terminal>& terminal);

}  // namespace app
