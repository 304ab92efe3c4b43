/*
 * Shows the lounge's facilities as a heading over a three-column grid that does not scroll. The
 * model's facilities and the view's own collapsed flag are combined into the grid's items by
 * LoungeFacilitiesGrid::items. Each new list first sets the grid's fixed height to fit its rows
 * and then feeds the cells. Tapping any cell clears the flag, so the same pipeline emits every
 * facility. bindToViewModel must be called once after construction; until then the grid is sized
 * for the initial list but holds no cells.
 */
#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilitiesView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilitiesCell.h"

#include "PhoneUI/Reactive/ListBindings.h"
#include "PhoneUI/Reactive/Weakly.h"

#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/Map.h"

#include <QVBoxLayout>

#include <algorithm>

namespace app {

using Grid = LoungeFacilitiesGrid;

LoungeFacilitiesView::LoungeFacilitiesView(std::shared_ptr<LoungeFacilitiesViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
}

ui::Label& LoungeFacilitiesView::titleLabel()
{
    // Created on first use; the layout built in setupSubviews is the first caller.
    if (!titleLabel_) {
        titleLabel_ = new ui::Label;
        titleLabel_->setAttributedText(styled(localized("loungeDetails.facilities"), TextType::headingRegular));
        titleLabel_->setAccessibilityIdentifier("loungeFacilitiesTitle");
    }
    return *titleLabel_;
}

ui::CollectionView& LoungeFacilitiesView::collectionView()
{
    if (!collectionView_) {
        collectionView_ = new ui::CollectionView(std::make_shared<ui::CollectionViewGridLayout>(
            Grid::numberOfItemsPerRow, Grid::cellHeight));
        collectionView_->setBackgroundColor(UIColor::VT::appBackground());
        // With scrolling off, every row must fit inside the fixed height set by
        // updateHeightOfCollectionViewFor.
        collectionView_->setScrollEnabled(false);
        // Both cell types are registered before any dequeue in bindToViewModel.
        registerCell<LoungeFacilitiesCell>(*collectionView_);
        registerCell<LoungeFacilitiesShowAllCell>(*collectionView_);
    }
    return *collectionView_;
}

void LoungeFacilitiesView::setupSubviews()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, int(LayoutMetrics::titleTopMargin), 0, 0);
    column->setSpacing(int(LayoutMetrics::gridTopMargin));
    column->addWidget(&titleLabel());
    column->addWidget(&collectionView());
    // The collapsed grid never shows more than 3 × 2 = 6 places, so the first height uses the
    // current count capped at 6. For example, 8 facilities give 2 rows and 152 points.
    const std::size_t places = Grid::numberOfItemsPerRow * Grid::maxNumberOfRowsInCollapsedMode;
    updateHeightOfCollectionViewFor(std::min(viewModel_->facilities().value().size(), places));
}

void LoungeFacilitiesView::updateHeightOfCollectionViewFor(std::size_t items)
{
    // Example: 7 items make 3 rows, so 3 × 76 + 3 × 0 = 228 points.
    collectionView().setFixedHeight(int(Grid::calcuateHeight(Grid::calculateNumberOfRows(items))));
}

void LoungeFacilitiesView::bindToViewModel()
{
    // The height first, then the cells of the same list.
    auto sections = rx::combineLatest(viewModel_->facilities().asObservable(), collapsed_.asObservable())
                        .map([](const std::tuple<LoungeFacilitiesCellViewModels, bool>& state) {
                            // Collapsed with 8 facilities, this gives 5 facility models and a
                            // count model of "3".
                            return Grid::items(std::get<0>(state), std::get<1>(state));
                        })
                        .do_({.onNext = ui::weakly(this, [](LoungeFacilitiesView& self,
                                                            const std::vector<LoungeFacilitiesSectionItem>& items) {
                                  self.updateHeightOfCollectionViewFor(items.size());
                              })});
    ui::reactive::items<LoungeFacilitiesSectionItem>(
        &collectionView(), sections,
        [](ui::CollectionView& grid, int item, const LoungeFacilitiesSectionItem& model) -> ui::CollectionViewCell* {
            const ui::IndexPath indexPath{item, 0};
            // The second alternative is the show-all count; anything else is a facility.
            if (const auto* count = std::get_if<1>(&model)) {
                auto& cell = dequeueReusableCell<LoungeFacilitiesShowAllCell>(grid, indexPath);
                cell.setViewModel(*count);
                return &cell;
            }
            auto& cell = dequeueReusableCell<LoungeFacilitiesCell>(grid, indexPath);
            cell.setViewModel(std::get<0>(model));
            return &cell;
        })
        .disposed(disposeBag_);
    // Any cell, not only the count cell, expands the grid; combineLatest then re-emits the
    // facilities with the flag false.
    ui::reactive::itemSelected(&collectionView())
        .subscribe(
            ui::weakly(this, [](LoungeFacilitiesView& self, const ui::IndexPath&) { self.collapsed_.setValue(false); }))
        .disposed(disposeBag_);
}

}  // namespace app
