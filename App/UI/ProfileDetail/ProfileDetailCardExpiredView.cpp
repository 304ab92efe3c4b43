#include "App/UI/ProfileDetail/ProfileDetailCardExpiredView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <algorithm>
#include <cmath>

namespace app {

ProfileDetailCardExpiredView::ProfileDetailCardExpiredView(std::shared_ptr<ProfileDetailCardExpiredViewModelType> with)
    : viewModel_(std::move(with))
{
    bindToViewModel();
    setupSubviews();
}

// The tint and border do not follow the enabled state.
ui::Button& ProfileDetailCardExpiredView::updateDetailsButton()
{
    if (!updateDetailsButton_) {
        updateDetailsButton_ = new ui::Button(ui::Button::Type::custom);
        updateDetailsButton_->layer().setCornerRadius(4);
        updateDetailsButton_->layer().setBorderWidth(1);
        updateDetailsButton_->layer().setBorderColor(UIColor::VT::error().withAlphaComponent(0.6));
        updateDetailsButton_->setBackgroundColor(UIColor::VT::error().withAlphaComponent(0.08));
        updateDetailsButton_->setAccessibilityIdentifier("cardExpiredView.updateDetails.button");
    }
    return *updateDetailsButton_;
}

// A label takes no touches: a tap on the text reaches the button beneath.
ui::Label& ProfileDetailCardExpiredView::cardExpiredLabel()
{
    if (!cardExpiredLabel_) {
        cardExpiredLabel_ = new ui::Label;
        cardExpiredLabel_->setBackgroundColor(ui::Color::clear());
        cardExpiredLabel_->setNumberOfLines(0);
        // The line break between the two parts carries no attributes: in the label's own font, the
        // text's, it leaves the first line as high as the second.
        const auto body = TextType(TextType::bodyRegular).style();
        cardExpiredLabel_->setFont(UIFont::vtFont(body.font, body.fontSize));
        cardExpiredLabel_->setUserInteractionEnabled(false);
        cardExpiredLabel_->setAttributedText(errorLabelText());
        cardExpiredLabel_->setAccessibilityIdentifier("cardExpiredView.label");
    }
    return *cardExpiredLabel_;
}

std::optional<ui::AttributedString> ProfileDetailCardExpiredView::errorLabelText()
{
    const auto hasExpired = styled(localized("profileDetail.cardExpired.hasExpired"), TextType::bodyRegular,
                                   UIColor::VT::primaryText(), ui::TextAlignment::center, true, 0);
    const auto update = underlineStyled(localized("profileDetail.cardExpired.update"), TextType::bodyRegular,
                                        UIColor::VT::primaryText(), ui::TextAlignment::center, true);
    if (!hasExpired || !update)
        return std::nullopt;
    ui::AttributedString text = *hasExpired;
    text.append(ui::AttributedString("\n"));
    text.append(*update);
    return text;
}

// Without an action the button stays enabled and a tap does nothing.
void ProfileDetailCardExpiredView::bindToViewModel()
{
    if (const auto action = viewModel_->updateDetailsAction())
        ui::reactive::bindAction(&updateDetailsButton(), *action).disposed(disposeBag_);
}

void ProfileDetailCardExpiredView::setupSubviews()
{
    addSubview(&updateDetailsButton());
    addSubview(&cardExpiredLabel());
}

// As wide as its text, never wider than the banner less 24 points on the left and, through the
// centring on the button, 48 on the right.
int ProfileDetailCardExpiredView::labelWidth(int width) const
{
    const int widest = std::max(0, width - int(3 * LayoutMetrics::horizontalInset));
    return std::min(cardExpiredLabel_->sizeHint().width(), widest);
}

QSize ProfileDetailCardExpiredView::sizeHint() const
{
    return QSize(cardExpiredLabel_->sizeHint().width() + int(3 * LayoutMetrics::horizontalInset),
                 int(LayoutMetrics::height));
}

int ProfileDetailCardExpiredView::heightForWidth(int width) const
{
    const int text = cardExpiredLabel_->heightForWidth(labelWidth(width));
    return std::max(int(LayoutMetrics::height), text + int(2 * LayoutMetrics::verticalInset));
}

void ProfileDetailCardExpiredView::layoutSubviews()
{
    const int buttonWidth = std::max(0, width() - int(LayoutMetrics::horizontalInset));
    updateDetailsButton().setGeometry(0, 0, buttonWidth, height());
    const int textWidth = labelWidth(width());
    const int textHeight = std::max(0, height() - int(2 * LayoutMetrics::verticalInset));
    cardExpiredLabel().setGeometry((buttonWidth - textWidth) / 2, int(LayoutMetrics::verticalInset), textWidth,
                                   textHeight);
}

}  // namespace app
