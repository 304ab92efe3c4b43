/*
 * Turns the use case's place and offers streams into what the offers list shows. make() builds the
 * view model and starts a subscription that keeps the navigation title in step with the airport
 * and terminal. The other streams are built on first request and cached, so later calls return the
 * same observable. Rows carry actions that reach the navigator.
 */
#include "App/UI/OffersList/OffersListViewModel.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/Text.h"

#include "Rx/Command.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Map.h"
#include "Rx/Weakly.h"

#include <tuple>

namespace app {

std::string offersHeadingText(const std::string& category, std::size_t count)
{
    // A category and a count of 3 fill the localized pattern's two slots in that order; then the
    // whole text is uppercased.
    return uppercased(formatted(localized("offerslist.alloffers.title"), {category, std::to_string(count)}));
}

std::shared_ptr<OffersListViewModel> OffersListViewModel::make(
    std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType> useCase,
    std::shared_ptr<OffersListNavigatorType> navigator, std::string offersCategory)
{
    std::shared_ptr<OffersListViewModel> viewModel(
        new OffersListViewModel(std::move(useCase), std::move(navigator), std::move(offersCategory)));
    // start() runs before the caller sees the view model. combineLatest emits only after both the
    // airport and the terminal have emitted.
    viewModel->start();
    return viewModel;
}

OffersListViewModel::OffersListViewModel(std::shared_ptr<domain::FetchOffersForAirportOrTerminalUseCaseType> useCase,
                                         std::shared_ptr<OffersListNavigatorType> navigator, std::string offersCategory)
    : useCase_(std::move(useCase)), navigator_(std::move(navigator)), category_(std::move(offersCategory))
{
}

void OffersListViewModel::start()
{
    // A read that fails is shown through the navigator; the screen keeps what it shows.
    rx::combineLatest(showingFailure(useCase_->airport(), navigator_), showingFailure(useCase_->terminal(), navigator_))
        .subscribe(rx::weakly(
            this,
            [](OffersListViewModel& self, const std::tuple<domain::Airport, std::optional<domain::Terminal>>& place) {
                const auto& [airport, terminal] = place;
                // With a terminal, the title is the code, a space, then the name, e.g. "LHR" and
                // "T5" give "LHR T5". Without a terminal it is the code alone.
                self.navigationTitle_.setValue(terminal ? airport.code() + " " + terminal->name() : airport.code());
            }))
        .disposed(disposeBag_);
}

rx::Observable<std::string> OffersListViewModel::airportName()
{
    if (!airportName_)
        airportName_ = useCase_->airport().map([](const domain::Airport& airport) { return airport.name(); });
    return *airportName_;
}

rx::Observable<std::string> OffersListViewModel::terminalName()
{
    if (!terminalName_) {
        terminalName_ = useCase_->terminal().map(
            [](const std::optional<domain::Terminal>& terminal) { return terminal ? terminal->name() : std::string(); });
    }
    return *terminalName_;
}

rx::Observable<std::string> OffersListViewModel::offersHeading()
{
    if (!offersHeading_) {
        offersHeading_ = useCase_->offersTupleData(category_).map([](const std::vector<domain::OfferData>& offers) {
            // An empty list gives an empty heading. Otherwise the category text comes from the
            // first offer, not from category_.
            if (offers.empty())
                return std::string();
            return offersHeadingText(std::string(offers.front().offer().category().rawValue()), offers.size());
        });
    }
    return *offersHeading_;
}

rx::Observable<OffersListCellViewModels> OffersListViewModel::offersListCellViewModels()
{
    if (!offersListCellViewModels_) {
        offersListCellViewModels_ =
            showingFailure(useCase_->offersTupleData(category_), navigator_)
                .map(rx::weakly(this, [](OffersListViewModel& self, const std::vector<domain::OfferData>& offers) {
                    OffersListCellViewModels rows;
                    // Each row gets its own picture stream, keyed by the offer's id, and an action
                    // bound to its outlet offer.
                    rows.reserve(offers.size());
                    for (const auto& data : offers) {
                        rows.push_back(std::make_shared<OffersListCellViewModel>(
                            data.outlet().name(), data.offer().offerTitle(), data.offer().category(),
                            self.useCase_->dataForImage(data.offer().offerId()),
                            self.selectAction(data.outletOffer())));
                    }
                    return rows;
                }));
    }
    return *offersListCellViewModels_;
}

rx::Action<rx::Unit, rx::Unit> OffersListViewModel::selectAction(const domain::OutletOffer& outletOffer)
{
    // The outlet offer is captured by value, so each row's tap opens its own offer.
    return rx::command(
        rx::weakly(this, [outletOffer](OffersListViewModel& self) { self.navigator_->navigateToOffer(outletOffer); }));
}

}  // namespace app
