/*
 * Shows a title label stacked above a paragraph label, both on the left edge and
 * LayoutMetrics::separation points apart. setViewModel restyles both labels from the model, or
 * clears them when there is no model, then triggers a new geometry and a relayout. sizeHint and
 * heightForWidth add the two label heights and the gap, and layoutSubviews places the labels at
 * the same offsets, so all three must change together. viewModelBinder lets a reactive stream feed
 * models into setViewModel.
 */
#include "App/Shared/UI/Views/TitledParagraphView.h"

#include "App/Shared/UI/Styles/TextType.h"

#include "PhoneUI/Reactive/Weakly.h"

#include <algorithm>
#include <cmath>

namespace app {

TitledParagraphView::TitledParagraphView(const std::optional<std::string>& accessibilityIdentifier)
    : titleLabel_(new ui::Label), paragraphLabel_(new ui::Label)
{
    // The labels get fixed identifiers so tests can find them, while the optional identifier given
    // by the caller goes only to the view itself.
    titleLabel_->setAccessibilityIdentifier("titledParagraphView.titleLabel");
    paragraphLabel_->setAccessibilityIdentifier("titledParagraphView.paragraphLabel");
    // Only the paragraph label gets a line count of 0; the title keeps the label's default.
    paragraphLabel_->setNumberOfLines(0);
    addSubview(titleLabel_);
    addSubview(paragraphLabel_);
    // With no identifier, the view keeps whatever identifier it already has.
    if (accessibilityIdentifier)
        setAccessibilityIdentifier(*accessibilityIdentifier);
}

void TitledParagraphView::setViewModel(std::shared_ptr<const TitledParagraphViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    if (viewModel_) {
        // The title and paragraph share a text type but differ in colour and in the boolean
        // argument to styled.
        titleLabel_->setAttributedText(styled(viewModel_->title(), TextType::bodyRegular,
                                              UIColor::VT::propertyTitleText(), ui::TextAlignment::left, false, 0));
    } else {
        titleLabel_->setAttributedText(std::nullopt);
    }
    // A missing model and a model without a paragraph both end up clearing the paragraph label.
    const auto paragraph = viewModel_ ? viewModel_->paragraph() : std::nullopt;
    if (paragraph) {
        paragraphLabel_->setAttributedText(styled(*paragraph, TextType::bodyRegular, UIColor::VT::primaryText(),
                                                  ui::TextAlignment::left, true, 0));
    } else {
        paragraphLabel_->setAttributedText(std::nullopt);
    }
    // New text changes the label size hints, so the owner's layout is told first, and the labels
    // are then repositioned at once instead of waiting for a resize.
    updateGeometry();
    layoutSubviews();
}

QSize TitledParagraphView::sizeHint() const
{
    const QSize title = titleLabel_->sizeHint();
    const QSize paragraph = paragraphLabel_->sizeHint();
    // Example: a 20-high title over a 60-high paragraph gives 20 + 4 + 60 = 84.
    return QSize(std::max(title.width(), paragraph.width()),
                 title.height() + int(LayoutMetrics::separation) + paragraph.height());
}

int TitledParagraphView::heightForWidth(int width) const
{
    // Only the paragraph wraps to the given width; the title always uses its natural height.
    return titleLabel_->sizeHint().height() + int(LayoutMetrics::separation) + paragraphLabel_->heightForWidth(width);
}

void TitledParagraphView::layoutSubviews()
{
    // Both labels hug the left edge and may be narrower than the view, never wider.
    const QSize title = titleLabel_->sizeHint();
    titleLabel_->setGeometry(0, 0, std::min(title.width(), width()), title.height());
    const int paragraphTop = title.height() + int(LayoutMetrics::separation);
    // The paragraph gets all the height left below the title, clamped at 0. A view 10 high with a
    // 16-high title leaves 10 - 20, which becomes 0.
    paragraphLabel_->setGeometry(0, paragraphTop, std::min(paragraphLabel_->sizeHint().width(), width()),
                                 std::max(0, height() - paragraphTop));
}

rx::Binder<std::shared_ptr<const TitledParagraphViewModelType>> viewModelBinder(TitledParagraphView* view)
{
    return rx::Binder<std::shared_ptr<const TitledParagraphViewModelType>>(ui::weakly(
        view, [](TitledParagraphView& view, const std::shared_ptr<const TitledParagraphViewModelType>& viewModel) {
            // Every emitted value, including a null model, goes straight to setViewModel, which
            // restyles even when the same model repeats.
            view.setViewModel(viewModel);
        }));
}

}  // namespace app
