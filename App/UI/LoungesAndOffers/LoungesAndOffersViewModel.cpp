#include "App/UI/LoungesAndOffers/LoungesAndOffersViewModel.h"

#include "App/Shared/Extensions/Sequence.h"
#include "App/UI/LoungesAndOffers/Lounges/HorizontalLoungeListViewModel.h"
#include "App/UI/LoungesAndOffers/Lounges/LoungeCellViewModel.h"
#include "App/UI/LoungesAndOffers/Offers/HorizontalOffersListViewModel.h"
#include "App/UI/LoungesAndOffers/Offers/OfferCategoryExtensions.h"
#include "App/UI/LoungesAndOffers/Offers/OffersCellViewModel.h"

#include "Rx/Operators/Map.h"
#include "Rx/Operators/Zip.h"

#include <algorithm>

namespace app {

using Command = rx::Action<rx::Unit, rx::Unit>;
using Navigator = std::shared_ptr<LoungesAndOffersNavigatorType>;

domain::EitherAirportOrTerminal overviewPlace(const domain::Airport& airport,
                                              const std::optional<domain::Terminal>& terminal)
{
    return terminal ? domain::EitherAirportOrTerminal::terminal(*terminal)
                    : domain::EitherAirportOrTerminal::airport(airport);
}

std::string overviewTitle(const domain::Airport& airport, const std::optional<domain::Terminal>& terminal)
{
    return airport.code() + " " + (terminal ? terminal->name() : std::string());
}

namespace {

// A command that does one thing and ends at once without an element.
Command command(std::function<void()> work)
{
    return Command([work = std::move(work)](const rx::Unit&) {
        work();
        return rx::Observable<rx::Unit>::empty();
    });
}

std::shared_ptr<HorizontalListItemViewModelType> getLoungeCellViewModel(
    const domain::Lounge& lounge, const Navigator& navigator,
    const std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType>& useCase)
{
    if (!navigator || !useCase)
        return nullptr;
    return std::make_shared<LoungeCellViewModel>(lounge.name(), useCase->dataForPrimaryImage(lounge.code()),
                                                 command([navigator, lounge] { navigator->navigateToLounge(lounge); }));
}

std::shared_ptr<HorizontalListItemViewModelType> getOfferCellViewModel(
    const domain::OfferData& offer, const Navigator& navigator,
    const std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType>& useCase)
{
    if (!navigator || !useCase)
        return nullptr;
    const auto outletOffer = offer.outletOffer();
    return std::make_shared<OffersCellViewModel>(
        offer.outlet().name(), offer.offer().offerTitle(), offer.offer().category(),
        useCase->dataForImage(offer.offer().offerId()),
        command([navigator, outletOffer] { navigator->navigateToOffer(outletOffer); }));
}

Command getOffersListAction(const domain::Airport& airport, const std::optional<domain::Terminal>& terminal,
                            domain::OfferCategory category, const Navigator& navigator)
{
    const auto place = overviewPlace(airport, terminal);
    return command([navigator, place, category] {
        if (navigator)
            navigator->navigateToOffersList(place, category);
    });
}

}  // namespace

std::shared_ptr<LoungesAndOffersViewModel> LoungesAndOffersViewModel::make(
    std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType> loungeUseCase,
    std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType> offersUseCase,
    std::shared_ptr<LoungesAndOffersNavigatorType> navigator)
{
    std::shared_ptr<LoungesAndOffersViewModel> viewModel(
        new LoungesAndOffersViewModel(std::move(loungeUseCase), std::move(offersUseCase), std::move(navigator)));
    viewModel->bindTitle();
    return viewModel;
}

// The use-case streams are read once, here; the offer use case's own airport is not needed. A
// read that fails is shown through the navigator, and the screen keeps what it shows.
LoungesAndOffersViewModel::LoungesAndOffersViewModel(
    std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType> loungeUseCase,
    std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType> offersUseCase,
    std::shared_ptr<LoungesAndOffersNavigatorType> navigator)
    : loungesUseCase_(std::move(loungeUseCase)),
      offersUseCase_(std::move(offersUseCase)),
      terminal_(showingFailure(loungesUseCase_->terminal(), navigator)),
      airport_(showingFailure(loungesUseCase_->airport(), navigator)),
      lounges_(showingFailure(loungesUseCase_->lounges(), navigator)),
      offersData_(showingFailure(offersUseCase_->offersData(), navigator)),
      navigator_(std::move(navigator))
{
}

void LoungesAndOffersViewModel::bindTitle()
{
    std::weak_ptr<LoungesAndOffersViewModel> weakSelf = weak_from_this();
    rx::zip(airport_, terminal_)
        .subscribe([weakSelf](const std::tuple<domain::Airport, std::optional<domain::Terminal>>& pair) {
            const auto& [airport, terminal] = pair;
            if (auto self = weakSelf.lock())
                self->airportName_.setValue(airport.name());
            if (auto self = weakSelf.lock())
                self->terminalName_.setValue(terminal ? terminal->name() : std::string());
            if (auto self = weakSelf.lock())
                self->title_.setValue(overviewTitle(airport, terminal));
        })
        .disposed(disposeBag_);
}

rx::Observable<std::shared_ptr<HorizontalListViewModelType>> LoungesAndOffersViewModel::loungesViewModel()
{
    if (!loungesViewModel_)
        loungesViewModel_ = getLoungesViewModel();
    return *loungesViewModel_;
}

rx::Observable<HorizontalListViewModels> LoungesAndOffersViewModel::offersViewModel()
{
    if (!offersViewModel_)
        offersViewModel_ = getOffersViewModels();
    return *offersViewModel_;
}

rx::Observable<std::shared_ptr<HorizontalListViewModelType>> LoungesAndOffersViewModel::getLoungesViewModel()
{
    using Combination = std::tuple<domain::Airport, std::optional<domain::Terminal>, std::vector<domain::Lounge>,
                                   std::vector<domain::OfferData>>;
    std::weak_ptr<LoungesAndOffersViewModel> weakSelf = weak_from_this();
    return rx::zip(airport_, terminal_, lounges_, offersData_)
        .map([weakSelf](const Combination& combination) -> std::shared_ptr<HorizontalListViewModelType> {
            const auto& [airport, terminal, lounges, offers] = combination;
            HorizontalListItems items;
            for (const auto& lounge : lounges) {
                auto self = weakSelf.lock();
                if (!self)
                    break;
                if (auto item = getLoungeCellViewModel(lounge, self->navigator_, self->loungesUseCase_))
                    items.push_back(std::move(item));
            }
            const auto place = overviewPlace(airport, terminal);
            auto viewAll = command([weakSelf, place] {
                if (auto self = weakSelf.lock())
                    self->navigator_->navigateToLoungeList(place);
            });
            return HorizontalLoungeListViewModel::make(rx::Observable<HorizontalListItems>::just(std::move(items)),
                                                       std::move(viewAll),
                                                       rx::Observable<bool>::just(offers.empty()));
        });
}

rx::Observable<HorizontalListViewModels> LoungesAndOffersViewModel::getOffersViewModels()
{
    using Combination = std::tuple<domain::Airport, std::optional<domain::Terminal>, std::vector<domain::OfferData>>;
    std::weak_ptr<LoungesAndOffersViewModel> weakSelf = weak_from_this();
    return rx::zip(airport_, terminal_, offersData_).map([weakSelf](const Combination& combination) {
        const auto& [airport, terminal, offers] = combination;
        const auto groups = groupBy(offers, [](const domain::OfferData& offer) { return offer.offer().category(); });
        std::vector<domain::OfferCategory> categories;
        for (const auto& [category, group] : groups)
            categories.push_back(category);
        std::sort(categories.begin(), categories.end(), [](domain::OfferCategory a, domain::OfferCategory b) {
            return OfferCategory::sortOrder(a) < OfferCategory::sortOrder(b);
        });
        HorizontalListViewModels sections;
        for (const auto category : categories) {
            HorizontalListItems items;
            for (const auto& offer : groups.at(category)) {
                auto self = weakSelf.lock();
                auto item = self ? getOfferCellViewModel(offer, self->navigator_, self->offersUseCase_) : nullptr;
                if (item)
                    items.push_back(std::move(item));
            }
            auto self = weakSelf.lock();
            auto viewAll = self ? getOffersListAction(airport, terminal, category, self->navigator_) : command([] {});
            sections.push_back(HorizontalOffersListViewModel::make(
                rx::Observable<domain::OfferCategory>::just(category),
                rx::Observable<HorizontalListItems>::just(std::move(items)), std::move(viewAll)));
        }
        return sections;
    });
}

}  // namespace app
