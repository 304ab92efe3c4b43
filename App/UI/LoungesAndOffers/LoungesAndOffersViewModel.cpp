/*
 * Turns the lounge and offer use-case streams into the overview's texts and carousel section
 * models. make constructs the object inside a shared_ptr and then calls start, which fills the
 * title, airport and terminal variables. The two section streams are built on first request and
 * draw on the same stored streams. Item and view-all commands capture the navigator, while the
 * section builders reach back into the view model only through a weak pointer. The constructor
 * relies on member declaration order: both use cases are set before the streams drawn from them,
 * and the navigator parameter is moved only after every stream has used it.
 */
#include "App/UI/LoungesAndOffers/LoungesAndOffersViewModel.h"

#include "App/Shared/Extensions/Sequence.h"
#include "App/UI/LoungesAndOffers/Lounges/HorizontalLoungeListViewModel.h"
#include "App/UI/LoungesAndOffers/Lounges/LoungeCellViewModel.h"
#include "App/UI/LoungesAndOffers/Offers/HorizontalOffersListViewModel.h"
#include "App/UI/LoungesAndOffers/Offers/OfferCategoryExtensions.h"
#include "App/UI/LoungesAndOffers/Offers/OffersCellViewModel.h"

#include "Rx/Command.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/Zip.h"
#include "Rx/Weakly.h"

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

// For example, airport code ABC with terminal North gives "ABC North", and ABC alone gives "ABC ".
std::string overviewTitle(const domain::Airport& airport, const std::optional<domain::Terminal>& terminal)
{
    return airport.code() + " " + (terminal ? terminal->name() : std::string());
}

namespace {

std::shared_ptr<HorizontalListItemViewModelType> getLoungeCellViewModel(
    const domain::Lounge& lounge, const Navigator& navigator,
    const std::shared_ptr<domain::FetchLoungesForAirportOrTerminalUseCaseType>& useCase)
{
    // The section builders drop a null result, so a missing navigator or use case simply leaves
    // the lounge out.
    if (!navigator || !useCase)
        return nullptr;
    // The command keeps its own copies of the navigator pointer and the lounge, so it does not
    // depend on the list it was built from.
    return std::make_shared<LoungeCellViewModel>(
        lounge.name(), useCase->dataForPrimaryImage(lounge.code()),
        rx::command([navigator, lounge] { navigator->navigateToLounge(lounge); }));
}

std::shared_ptr<HorizontalListItemViewModelType> getOfferCellViewModel(
    const domain::OfferData& offer, const Navigator& navigator,
    const std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType>& useCase)
{
    if (!navigator || !useCase)
        return nullptr;
    // Computed once here and copied into the command, which opens that outlet's offer on tap.
    const auto outletOffer = offer.outletOffer();
    return std::make_shared<OffersCellViewModel>(
        offer.outlet().name(), offer.offer().offerTitle(), offer.offer().category(),
        useCase->dataForImage(offer.offer().offerId()),
        rx::command([navigator, outletOffer] { navigator->navigateToOffer(outletOffer); }));
}

Command getOffersListAction(const domain::Airport& airport, const std::optional<domain::Terminal>& terminal,
                            domain::OfferCategory category, const Navigator& navigator)
{
    const auto place = overviewPlace(airport, terminal);
    // The navigator may be null when the view model was already gone, so the command checks before
    // calling it.
    return rx::command([navigator, place, category] {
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
    // start runs after construction, so the zip subscription is made on a fully built object that
    // the shared_ptr already owns.
    viewModel->start();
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

void LoungesAndOffersViewModel::start()
{
    // zip pairs the n-th airport with the n-th terminal, and each pair rewrites all three texts.
    // For example, an airport with no terminal leaves terminalName empty and a title ending in a
    // space.
    rx::zip(airport_, terminal_)
        .subscribe(rx::weakly(this,
                              [](LoungesAndOffersViewModel& self,
                                 const std::tuple<domain::Airport, std::optional<domain::Terminal>>& pair) {
                                  const auto& [airport, terminal] = pair;
                                  self.airportName_.setValue(airport.name());
                                  self.terminalName_.setValue(terminal ? terminal->name() : std::string());
                                  self.title_.setValue(overviewTitle(airport, terminal));
                              }))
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

// Every combination gives a section. Once the view model is gone its lounges are left out and its
// view-all does nothing.
rx::Observable<std::shared_ptr<HorizontalListViewModelType>> LoungesAndOffersViewModel::getLoungesViewModel()
{
    using Combination = std::tuple<domain::Airport, std::optional<domain::Terminal>, std::vector<domain::Lounge>,
                                   std::vector<domain::OfferData>>;
    // Offers count here only for their emptiness: a combination with no offers passes just(true)
    // to the lounge section.
    return rx::zip(airport_, terminal_, lounges_, offersData_)
        .map([weak = weak_from_this()](const Combination& combination) -> std::shared_ptr<HorizontalListViewModelType> {
            const auto& [airport, terminal, lounges, offers] = combination;
            HorizontalListItems items;
            // The lock spans the whole loop, so every lounge of one combination sees the same
            // navigator and use case.
            if (const auto self = weak.lock()) {
                for (const auto& lounge : lounges) {
                    if (auto item = getLoungeCellViewModel(lounge, self->navigator_, self->loungesUseCase_))
                        items.push_back(std::move(item));
                }
            }
            const auto place = overviewPlace(airport, terminal);
            auto viewAll = rx::command(rx::weakly(
                weak, [place](LoungesAndOffersViewModel& self) { self.navigator_->navigateToLoungeList(place); }));
            // Items are wrapped in just, so each section's list is fixed; a new combination yields
            // a new section rather than updating this one.
            return HorizontalLoungeListViewModel::make(rx::Observable<HorizontalListItems>::just(std::move(items)),
                                                       std::move(viewAll), rx::Observable<bool>::just(offers.empty()));
        });
}

// One section per category, also once the view model is gone: then without items, and with a
// view-all that does nothing.
rx::Observable<HorizontalListViewModels> LoungesAndOffersViewModel::getOffersViewModels()
{
    using Combination = std::tuple<domain::Airport, std::optional<domain::Terminal>, std::vector<domain::OfferData>>;
    return rx::zip(airport_, terminal_, offersData_).map([weak = weak_from_this()](const Combination& combination) {
        const auto& [airport, terminal, offers] = combination;
        // Offers are grouped by category, and the keys are then sorted by sortOrder. A category
        // with order 0 comes before one with order 2, whatever their order in the data.
        const auto groups = groupBy(offers, [](const domain::OfferData& offer) { return offer.offer().category(); });
        std::vector<domain::OfferCategory> categories;
        for (const auto& [category, group] : groups)
            categories.push_back(category);
        std::sort(categories.begin(), categories.end(), [](domain::OfferCategory a, domain::OfferCategory b) {
            return OfferCategory::sortOrder(a) < OfferCategory::sortOrder(b);
        });
        // Locked once per combination and shared by every section built from it.
        const auto self = weak.lock();
        const Navigator navigator = self ? self->navigator_ : nullptr;
        HorizontalListViewModels sections;
        for (const auto category : categories) {
            HorizontalListItems items;
            // at cannot throw here, since every category was taken from groups.
            for (const auto& offer : groups.at(category)) {
                if (auto item = getOfferCellViewModel(offer, navigator, self ? self->offersUseCase_ : nullptr))
                    items.push_back(std::move(item));
            }
            // Only categories present in the offers get a section; an empty offers list gives an
            // empty vector.
            sections.push_back(
                HorizontalOffersListViewModel::make(rx::Observable<domain::OfferCategory>::just(category),
                                                    rx::Observable<HorizontalListItems>::just(std::move(items)),
                                                    getOffersListAction(airport, terminal, category, navigator)));
        }
        return sections;
    });
}

}  // namespace app
