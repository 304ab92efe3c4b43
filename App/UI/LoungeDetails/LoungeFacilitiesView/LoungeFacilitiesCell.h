#pragma once

#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilitiesViewModel.h"

#include "PhoneUI/Lists/CollectionView.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// One facility: its icon over its title, centred.
class LoungeFacilitiesCell final : public ui::CollectionViewCell {
public:
    struct LayoutMetrics {
        static constexpr double iconSize = 28;
        static constexpr double iconTopMargin = 5;
        static constexpr double titleTopMargin = 3;
    };

    LoungeFacilitiesCell();

    // A model shows its title and icon; none leaves the cell as it is.
    void setViewModel(std::shared_ptr<const LoungeFacilitiesCellViewModelType> viewModel);

    void layoutSubviews() override;

private:
    void setupSubviews();

    std::shared_ptr<const LoungeFacilitiesCellViewModelType> viewModel_;
    ui::ImageView* imageView_;
    ui::Label* titleLabel_;
};

// The last place of the collapsed grid: "+" and how many facilities are left out, over a caption.
class LoungeFacilitiesShowAllCell final : public ui::CollectionViewCell {
public:
    struct LayoutMetrics {
        static constexpr double titleTopMargin = 7;
        static constexpr double titleHeight = LoungeFacilitiesCell::LayoutMetrics::iconSize;
        static constexpr double subTitleTopMargin = 3;
    };

    LoungeFacilitiesShowAllCell();

    // A model shows its count; none leaves the cell as it is.
    void setViewModel(std::shared_ptr<const LoungeFacilitiesShowAllCellViewModelType> viewModel);

    void layoutSubviews() override;

private:
    void setupSubviews();

    std::shared_ptr<const LoungeFacilitiesShowAllCellViewModelType> viewModel_;
    ui::Label* titleLabel_;
    ui::Label* subTitleLabel_;
};

}  // namespace app
