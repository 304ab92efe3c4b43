#pragma once

#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewModelType.h"
#include "App/Shared/UI/Views/IconButtons.h"

#include "PhoneUI/Lists/CollectionView.h"
#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// A section title with a view-all control at its right, over one row of picture items that
// scrolls sideways and settles with an item at the left margin. Shows nothing of the model but
// its layout until bindToViewModel() is called.
class HorizontalListView : public ui::BoundView {
public:
    explicit HorizontalListView(std::shared_ptr<HorizontalListViewModelType> viewModel);

    void bindToViewModel();

    ui::Label& titleLabel() const { return *titleLabel_; }
    RightIconButton& viewAllButton() const { return *viewAllButton_; }
    ui::CollectionView& collectionView() const { return *collectionView_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

private:
    class LayoutDelegate;

    void setupSubviews();
    // Takes the display mode and the ratios as they are now.
    void setupConstraintsForCollectionView();
    QRect collectionViewFrame(int width) const;
    int titleHeight() const;

    const std::shared_ptr<HorizontalListViewModelType> viewModel_;
    ui::Label* titleLabel_;
    RightIconButton* viewAllButton_;
    ui::CollectionView* collectionView_;
    std::shared_ptr<LayoutDelegate> layoutDelegate_;
    // The collection view's constraints, as last made.
    HorizontalListViewDisplayMode constrainedMode_ = HorizontalListViewDisplayMode::multiple;
    float heightMultiplier_ = 0;
};

}  // namespace app
