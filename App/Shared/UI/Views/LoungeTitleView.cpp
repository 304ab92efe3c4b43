/*
 * Shows a lounge's name over its place line as two wrapping labels in a column, 24 points from the
 * top with 8 points between them. The constructor builds the column through the lazily made
 * labels. bindToViewModel later feeds each label from its model's driver through the styled-text
 * stream. Those subscriptions live in the bound view's bag, so they end with the view.
 */
#include "App/Shared/UI/Views/LoungeTitleView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <QVBoxLayout>

namespace app {

LoungeTitleView::LoungeTitleView(std::shared_ptr<LoungeTitleViewModelType> viewModel) : viewModel_(std::move(viewModel))
{
    setAccessibilityIdentifier("loungeTitleView");
    setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
}

ui::Label& LoungeTitleView::titleLabel()
{
    // Made on first use, so the layout and the binding reach the same label whichever asks first.
    if (!titleLabel_) {
        titleLabel_ = new ui::Label;
        titleLabel_->setAccessibilityIdentifier("loungeTitle");
        titleLabel_->setNumberOfLines(0);
    }
    return *titleLabel_;
}

ui::Label& LoungeTitleView::subTitleLabel()
{
    if (!subTitleLabel_) {
        subTitleLabel_ = new ui::Label;
        subTitleLabel_->setAccessibilityIdentifier("loungeSubTitle");
        subTitleLabel_->setNumberOfLines(0);
    }
    return *subTitleLabel_;
}

void LoungeTitleView::setupSubviews()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, int(LayoutMetrics::topMargin), 0, 0);
    column->setSpacing(0);
    // There are no side margins, so both labels span the view's full width.
    column->addWidget(&titleLabel());
    column->addSpacing(int(LayoutMetrics::subTitleTopMargin));
    column->addWidget(&subTitleLabel());
}

void LoungeTitleView::bindToViewModel()
{
    // Names and places are data: styled as plain text, never read as markup.
    styledDriver(viewModel_->loungeTitle().asObservable(), TextType::headingPrimary)
        .drive(ui::reactive::attributedText(&titleLabel()))
        .disposed(disposeBag_);
    styledDriver(viewModel_->loungeSubTitle().asObservable(), TextType::bodySmall)
        .drive(ui::reactive::attributedText(&subTitleLabel()))
        .disposed(disposeBag_);
}

}  // namespace app
