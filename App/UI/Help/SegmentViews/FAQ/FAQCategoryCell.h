#pragma once

#include "App/UI/Help/SegmentViews/FAQ/FAQCategoryCellViewModel.h"

#include "PhoneUI/Lists/TableViewCell.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// One category: its title, up to two lines, and an arrow centred on it.
class FAQCategoryCell final : public ui::TableViewCell {
public:
    struct LayoutMetrics {
        static constexpr double horizontalMargin = 24;
        static constexpr double verticalMargin = 16;
        static constexpr double imageWidth = 24;
        static constexpr double imageHeight = 24;
    };

    explicit FAQCategoryCell(QWidget* parent = nullptr);

    const std::shared_ptr<FAQCategoryCellViewModelType>& viewModel() const { return viewModel_; }
    // No view model leaves the row as it is; only reuse clears it.
    void setViewModel(std::shared_ptr<FAQCategoryCellViewModelType> viewModel);

    ui::Label& categoryTitleLabel() const { return *categoryTitleLabel_; }

    void prepareForReuse() override;

private:
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<FAQCategoryCellViewModelType> viewModel_;
    ui::ImageView* indicatorImageView_;
    ui::Label* categoryTitleLabel_;
};

}  // namespace app
