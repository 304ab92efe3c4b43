/*
 * Implements one titled line on a card face: a centred title label above a centred value label.
 * The title and its colour (error or primary) are set once from the line model at construction.
 * The value comes from the model's stream, and each present string is styled and bound to the
 * value label. sizeHint stacks the two labels with a compact or regular gap, and layout requests
 * refresh the size so the parent face can lay out again.
 */
#include "App/UI/Card/DMCInfoView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"

#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Operators/CompactMap.h"
#include "Rx/Operators/Map.h"

#include <QEvent>

namespace app {

DMCInfoView::DMCInfoView(std::shared_ptr<const DMCInfoViewModelType> viewModel, bool isCompact)
    : viewModel_(std::move(viewModel)), isCompact_(isCompact)
{
    setupSubviews();
    bindToViewModel();
    setBackgroundColor(ui::Color::clear());
}

ui::Label& DMCInfoView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new ui::Label;
        titleLabel_->setTextAlignment(ui::TextAlignment::center);
        // The title also serves as the accessibility identifier, and the value label uses the same
        // title with "-Value" appended.
        titleLabel_->setAccessibilityIdentifier(viewModel_->title());
    }
    return *titleLabel_;
}

ui::Label& DMCInfoView::valueLabel()
{
    if (!valueLabel_) {
        valueLabel_ = new ui::Label;
        valueLabel_->setTextAlignment(ui::TextAlignment::center);
        valueLabel_->setAccessibilityIdentifier(viewModel_->title() + "-Value");
    }
    return *valueLabel_;
}

void DMCInfoView::setupSubviews()
{
    addSubview(&titleLabel());
    addSubview(&valueLabel());
}

void DMCInfoView::bindToViewModel()
{
    // Compact lines use the bold body style for the title and the tiny title style for the value;
    // others use the bold title style and the regular title style.
    const TextType titleStyle = isCompact_ ? TextType::bodyBold : TextType::titleBold;
    const ui::Color& titleColor = viewModel_->isError() ? UIColor::VT::error() : UIColor::VT::primary();
    titleLabel().setAttributedText(
        styled(viewModel_->title(), titleStyle, titleColor, ui::TextAlignment::left, false));

    const TextType valueStyle = isCompact_ ? TextType::titleTiny : TextType::regularTitle;
    // An absent value keeps what the line shows.
    viewModel_->value()
        .filterNil()
        .map([valueStyle](const std::string& value) {
            return styled(value, valueStyle, UIColor::VT::dmcInfo(), ui::TextAlignment::left, false);
        })
        .bind(ui::reactive::attributedText(&valueLabel()))
        .disposed(disposeBag_);
}

QSize DMCInfoView::sizeHint() const
{
    // Both labels are created by setupSubviews() in the constructor, so these pointers are never
    // null here.
    const QSize title = titleLabel_->sizeHint();
    const QSize value = valueLabel_->sizeHint();
    return QSize(std::max(title.width(), value.width()),
                 title.height() + int(LayoutMetrics::valueTopMargin(isCompact_)) + value.height());
}

// The height does not depend on the width; it is always the stacked height from sizeHint.
int DMCInfoView::heightForWidth(int) const { return sizeHint().height(); }

bool DMCInfoView::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        // updateGeometry tells the parent that the size hint may have changed, for example after a
        // new value arrives, so the parent can lay out again.
        updateGeometry();
        layoutSubviews();
    }
    return ui::BoundView::event(event);
}

void DMCInfoView::layoutSubviews()
{
    const int titleHeight = titleLabel().sizeHint().height();
    titleLabel().setGeometry(0, 0, width(), titleHeight);
    const int valueTop = titleHeight + int(LayoutMetrics::valueTopMargin(isCompact_));
    // The value label takes the rest of the height below the title and gap, clamped at 0 when the
    // line is shorter than that.
    valueLabel().setGeometry(0, valueTop, width(), std::max(0, height() - valueTop));
}

}  // namespace app
