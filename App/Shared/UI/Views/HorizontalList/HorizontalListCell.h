#pragma once

#include "App/Shared/UI/Views/HorizontalList/HorizontalListItemViewModelType.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewLayoutMath.h"

#include "PhoneUI/Lists/CollectionView.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Disposables/SingleAssignmentDisposable.h"

#include <memory>

namespace app {

// A carousel item: a picture across the full width, a one-line title and an optional subtitle of
// at most 40 points under it, and a translucent overlay over the picture while pressed.
class HorizontalListCell : public ui::CollectionViewCell {
public:
    using LayoutMetrics = HorizontalListCellLayoutMetrics;

    HorizontalListCell();
    ~HorizontalListCell() override;

    // Everything below the picture: 83 points.
    static double readableContentHeight() { return LayoutMetrics::readableContentHeight; }

    const std::shared_ptr<HorizontalListItemViewModelType>& viewModel() const { return viewModel_; }
    // Binds the cell to the model (also when it is none).
    void setViewModel(std::shared_ptr<HorizontalListItemViewModelType> viewModel);

    ui::Label& titleLabel() const { return *titleLabel_; }
    ui::Label& subTitleLabel() const { return *subTitleLabel_; }
    ui::ImageView& imageView() const { return *imageView_; }
    ui::View& selectionOverlay() const { return *selectionOverlay_; }

    void setHighlighted(bool highlighted) override;
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    void setupSubviews();
    void bindToViewModel();

    rx::SingleAssignmentDisposable disposable_;
    std::shared_ptr<HorizontalListItemViewModelType> viewModel_;
    ui::Label* titleLabel_;
    ui::Label* subTitleLabel_;
    ui::ImageView* imageView_;
    ui::View* selectionOverlay_;
    const ui::Color subtitleColor_;
};

}  // namespace app
