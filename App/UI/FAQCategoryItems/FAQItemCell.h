#pragma once

#include "App/UI/FAQCategoryItems/FAQItemCellViewModel.h"

#include "PhoneUI/Lists/TableViewCell.h"
#include "PhoneUI/Views/DataDetectingTextView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// A question over its answer, as tall as both need; web addresses in the answer are live links.
class FAQItemCell final : public ui::TableViewCell {
public:
    struct LayoutMetrics {
        static constexpr double questionMarginTop = 32;
        static constexpr double answerMarginTop = 16;
        static constexpr double questionHorizontalMargin = 32;
        static constexpr double answerHorizontalMargin = 28;
    };

    explicit FAQItemCell(QWidget* parent = nullptr);

    const std::shared_ptr<FAQItemCellViewModelType>& viewModel() const { return viewModel_; }
    // No view model leaves the row as it is; only reuse clears it.
    void setViewModel(std::shared_ptr<FAQItemCellViewModelType> viewModel);

    ui::Label& questionLabel() const { return *questionLabel_; }
    ui::DataDetectingTextView& answerLabel() const { return *answerLabel_; }

    void prepareForReuse() override;

private:
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<FAQItemCellViewModelType> viewModel_;
    ui::Label* questionLabel_;
    ui::DataDetectingTextView* answerLabel_;
};

}  // namespace app
