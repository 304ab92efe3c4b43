/*
 * Text-and-icon controls. IconTextControl owns an icon inside a square container and a styled
 * label, and it turns a left press and release into touchBegan, touchEnded and a touchUpInside
 * action. RightIconButton ends its text at an icon on its right edge and dims while pressed.
 * LeftIconButton is a filled, rounded button with the icon on the left and centred text that may
 * shrink to fit. Each subclass sizes itself in sizeHint and places its parts in layoutSubviews.
 */
#include "App/Shared/UI/Views/IconButtons.h"

#include <QMouseEvent>

#include <cmath>

namespace app {

namespace {
// Falls back to empty attributes when the style yields none; the 1-point baseline offset is
// applied either way.
ui::AttributedString buttonText(const std::string& text, TextType type, const ui::Color& fontColor)
{
    ui::TextAttributes attributes = type.stylingAttributes(fontColor, ui::TextAlignment::left, true).value_or(
        ui::TextAttributes{});
    attributes.baselineOffset = 1;
    return ui::AttributedString(text, attributes);
}

// Rounds halves away from zero, so (27 - 14) / 2.0 = 6.5 gives 7. An inner size larger than the
// outer one gives a negative top.
int centredTop(int outer, int inner) { return int(std::lround((outer - inner) / 2.0)); }
}  // namespace

IconTextControl::IconTextControl(const std::string& text, TextType type, const ui::Color& fontColor,
                                 std::optional<ui::Image> image)
    : imageView_(new ui::ImageView), imageContainerView_(new ui::View), textLabel_(new ui::Label)
{
    // The image may be empty; scaleAspectFill fills the frame that the subclass layout gives the
    // icon.
    imageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    imageView_->setImage(std::move(image));
    textLabel_->setAttributedText(buttonText(text, type, fontColor));
    addSubview(imageContainerView_);
    imageContainerView_->addSubview(imageView_);
    addSubview(textLabel_);
}

// Presses with other buttons are ignored so that the event passes on to the parent; a left press
// starts tracking.
void IconTextControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    tracking_ = true;
    touchBegan();
}

void IconTextControl::mouseMoveEvent(QMouseEvent*) {}

// Only a release after a tracked left press counts. tracking_ is cleared first, so a second
// release sends nothing.
void IconTextControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_ || event->button() != Qt::LeftButton)
        return;
    tracking_ = false;
    touchEnded();
    sendActions(ui::ControlEvent::touchUpInside);
}

// The label is sized to its text once here. sizeHint and layoutSubviews use that stored size, so
// later text changes show only after the label is resized again.
RightIconButton::RightIconButton(const std::string& text, const ui::Color& fontColor, std::optional<ui::Image> image)
    : IconTextControl(text, TextType::bodyRegular, fontColor, std::move(image))
{
    setTintColor(UIColor::VT::secondary());
    textLabel_->resize(textLabel_->sizeHint());
}

// The height is the icon box alone, and the width is the label's width plus the spacing and the
// box.
QSize RightIconButton::sizeHint() const
{
    return QSize(textLabel_->width() + int(LayoutMetrics::iconTextSpacing + LayoutMetrics::iconContainerSize), int(LayoutMetrics::iconContainerSize));
}

void RightIconButton::layoutSubviews()
{
    const int box = int(LayoutMetrics::iconContainerSize);
    // The icon box is flush with the right edge and centred vertically.
    imageContainerView_->setGeometry(width() - box, centredTop(height(), box), box, box);
    // The icon box is 8 wide and 14 high.
    const int iconWidth = int(LayoutMetrics::iconHeight);
    const int iconHeight = int(LayoutMetrics::iconWidth);
    imageView_->setGeometry(centredTop(box, iconWidth), centredTop(box, iconHeight), iconWidth, iconHeight);
    // The text reaches leftwards from the icon over its whole fitted width, past the control's
    // own left edge if need be.
    const QSize text = textLabel_->size();
    textLabel_->move(imageContainerView_->x() - int(LayoutMetrics::iconTextSpacing) - text.width(),
                     centredTop(height(), text.height()));
}

// Dims the whole control while it is pressed; touchEnded restores full opacity.
void RightIconButton::touchBegan()
{
    setAlpha(LayoutMetrics::aplhaWhenTapped);
}

void RightIconButton::touchEnded() { setAlpha(1); }

// Filled with the secondary colour, rounded by 3 points, and given a white icon.
LeftIconButton::LeftIconButton(const std::string& title, const ui::Color& fontColor, std::optional<ui::Image> image)
    : IconTextControl(title, TextType::titleBold, fontColor, std::move(image))
{
    setBackgroundColor(UIColor::VT::secondary());
    setTintColor(UIColor::VT::secondary());
    layer().setCornerRadius(3);
    imageView_->setTintColor(ui::Color::white());
    textLabel_->setTextAlignment(ui::TextAlignment::center);
    // Sets the alignment over the whole text and keeps the rest of the first character's paragraph
    // style.
    if (auto text = textLabel_->attributedText()) {
        // Centred whatever alignment the style carried.
        ui::TextAttributes centred;
        ui::ParagraphStyle paragraph = text->attributes(0).paragraphStyle.value_or(ui::ParagraphStyle{});
        paragraph.alignment = ui::TextAlignment::center;
        centred.paragraphStyle = paragraph;
        text->addAttributes(centred, ui::TextRange{0, text->length()});
        textLabel_->setAttributedText(std::move(text));
    }
    // The font may shrink down to 80% of its size to fit the label's width.
    textLabel_->setAdjustsFontSizeToFitWidth(true);
    textLabel_->setMinimumScaleFactor(0.8);
}

// The width is the label's natural width plus padding on both sides; the icon adds no width of its
// own.
QSize LeftIconButton::sizeHint() const
{
    return QSize(textLabel_->sizeHint().width() + int(2 * LayoutMetrics::labelRightPadding), int(LayoutMetrics::iconContainerSize));
}

void LeftIconButton::layoutSubviews()
{
    const int box = int(LayoutMetrics::iconContainerSize);
    imageContainerView_->setGeometry(int(LayoutMetrics::iconLeftPadding), centredTop(height(), box), box, box);
    imageView_->setGeometry(centredTop(box, int(LayoutMetrics::iconHeight)), centredTop(box, int(LayoutMetrics::iconWidth)),
                            int(LayoutMetrics::iconHeight), int(LayoutMetrics::iconWidth));
    const int labelLeft = int(LayoutMetrics::labelRightPadding);
    const int labelHeight = textLabel_->sizeHint().height();
    // The label spans the width less the padding on both sides, clamped at zero.
    textLabel_->setGeometry(labelLeft, centredTop(height(), labelHeight), std::max(0, width() - 2 * labelLeft),
                            labelHeight);
}

}  // namespace app
