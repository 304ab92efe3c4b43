#pragma once

#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilitiesViewModel.h"

#include "PhoneUI/Lists/CollectionView.h"
#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Subjects/Variable.h"

#include <cstddef>
#include <memory>

namespace app {

// The lounge's facilities under their heading, three to a row. Collapsed to two rows (the last
// place counting the rest) until any cell is tapped; then all of them, for the view's life.
class LoungeFacilitiesView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double titleTopMargin = 32;
        static constexpr double gridTopMargin = 16;
    };

    explicit LoungeFacilitiesView(std::shared_ptr<LoungeFacilitiesViewModelType> viewModel);

    // Fills the grid and takes taps from now on; called once by the owner.
    void bindToViewModel();

    ui::CollectionView& collectionView();

private:
    ui::Label& titleLabel();
    void setupSubviews();
    // The grid as tall as the rows `items` cells take; no animation.
    void updateHeightOfCollectionViewFor(std::size_t items);

    std::shared_ptr<LoungeFacilitiesViewModelType> viewModel_;
    rx::Variable<bool> collapsed_{true};
    ui::Label* titleLabel_ = nullptr;
    ui::CollectionView* collectionView_ = nullptr;
};

}  // namespace app
