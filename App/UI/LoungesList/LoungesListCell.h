/*
 * Declares the table cell that shows one lounge row. It holds the cell's layout numbers, the
 * lazily built picture and name views, and the disposable for the current picture binding.
 */
#pragma once

#include "App/UI/LoungesList/LoungesListViewModelType.h"

#include "PhoneUI/Lists/TableViewCell.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Disposables/SingleAssignmentDisposable.h"

#include <memory>

namespace app {

// One lounge: its picture on the left, its name beside it from the picture's top.
class LoungesListCell final : public ui::TableViewCell {
public:
    struct LayoutMetrics {
        static constexpr double horizontalMargin = 24;
        static constexpr double verticalMargin = 8;
        static constexpr double imageLabelHorizontalSpacing = 16;
        static constexpr double imageLabelVerticalInset = 4;
        static constexpr double imageAspectRatio = 16.0 / 9.0;
        static constexpr double imageWidth = 144;
        // 144 divided by 16/9 gives an 81-point-high picture.
        static constexpr double imageHeight = imageWidth / imageAspectRatio;
        // 81 − 2 × 4 leaves 73 points for the name.
        static constexpr double titleMaximumHeight = imageHeight - 2 * imageLabelVerticalInset;
    };
    // 8 + 81 + 8 = 97: the picture plus the vertical margin above and below it.
    static constexpr double estimatedRowHeight = 97;

    LoungesListCell();
    ~LoungesListCell() override;

    const std::shared_ptr<LoungeListCellViewModelType>& viewModel() const { return viewModel_; }
    // Binds the row; none leaves what the cell shows.
    void setViewModel(std::shared_ptr<LoungeListCellViewModelType> viewModel);

    ui::ImageView& loungeImageView();
    ui::Label& loungeTitleLabel();

    void prepareForReuse() override;

private:
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<LoungeListCellViewModelType> viewModel_;
    ui::ImageView* loungeImageView_ = nullptr;
    ui::Label* loungeTitleLabel_ = nullptr;
    // Holds only the latest picture binding. It is disposed and replaced on rebind and on reuse,
    // and disposed on destruction.
    rx::SingleAssignmentDisposable disposable_;
};

}  // namespace app
