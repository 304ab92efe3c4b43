/*
 * A label holds optional styled text and a set of text defaults. Every setter goes through
 * changed(), which drops the cached TextLayout and sets the vertical size policy from the line
 * count. layout() rebuilds the layout lazily, and the size hints, the font-scale and truncation
 * queries and painting all read that same cached layout.
 */
#include "PhoneUI/Views/Label.h"

#include "PhoneUI/Text/TextLayout.h"

#include <QPainter>

#include <cmath>

namespace ui {

Label::Label(QWidget* parent) : View(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

Label::~Label() = default;

std::optional<std::string> Label::text() const
{
    if (!attributedText_)
        return std::nullopt;
    return attributedText_->string();
}

void Label::setText(std::optional<std::string> text)
{
    // Plain text carries no attributes of its own, so the label's font, colour and alignment apply
    // to all of it.
    attributedText_ = text ? std::optional(AttributedString(*text)) : std::nullopt;
    changed();
}

void Label::setAttributedText(std::optional<AttributedString> text)
{
    attributedText_ = std::move(text);
    changed();
}

void Label::setFont(std::optional<Font> font)
{
    if (font)
        defaults_.font = *font;
    changed();
}

void Label::setTextColor(const Color& color) { defaults_.color = color; changed(); }
void Label::setTextAlignment(TextAlignment alignment) { defaults_.alignment = alignment; changed(); }
// A negative count is stored as 0.
void Label::setNumberOfLines(int lines) { defaults_.numberOfLines = std::max(0, lines); changed(); }
void Label::setLineBreakMode(LineBreakMode mode) { defaults_.lineBreakMode = mode; changed(); }
void Label::setAdjustsFontSizeToFitWidth(bool adjusts) { defaults_.adjustsFontSizeToFitWidth = adjusts; changed(); }
void Label::setMinimumScaleFactor(double factor) { defaults_.minimumScaleFactor = factor; changed(); }

void Label::changed()
{
    layout_.reset();
    // Layouts ask for the wrapped height only when the policy says so.
    QSizePolicy policy = sizePolicy();
    // A single line has a fixed height. Any other count asks for height-for-width and may grow
    // vertically.
    policy.setHeightForWidth(defaults_.numberOfLines != 1);
    policy.setVerticalPolicy(defaults_.numberOfLines != 1 ? QSizePolicy::Minimum : QSizePolicy::Fixed);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

TextLayout& Label::layout() const
{
    // The layout is built from the styled text with the label's defaults filling in what the text
    // leaves unset.
    if (!layout_)
        layout_ = std::make_unique<TextLayout>(attributedText_.value_or(AttributedString()), defaults_);
    return *layout_;
}

double Label::currentFontScale()
{
    // Laying out at the current width is what sets the scale and the truncation flag, so it must
    // come before they are read.
    layout().sizeThatFits(width());
    return layout().appliedScale();
}

bool Label::isTruncated()
{
    layout().sizeThatFits(width());
    return layout().isTruncated();
}

QSize Label::sizeHint() const
{
    // Empty or missing text gives a zero size, so the label collapses in a layout.
    if (!attributedText_ || attributedText_->empty())
        return QSize(0, 0);
    const QSizeF size = layout().sizeThatFits(-1);
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

QSize Label::minimumSizeHint() const
{
    // A minimum width of 0 lets layouts squeeze the label narrower than its text.
    return QSize(0, sizeHint().height());
}

bool Label::hasHeightForWidth() const
{
    // Must agree with the policy set in changed(), otherwise layouts skip heightForWidth.
    return defaults_.numberOfLines != 1;
}

int Label::heightForWidth(int width) const
{
    if (!attributedText_ || attributedText_->empty())
        return 0;
    return int(std::ceil(layout().sizeThatFits(width).height()));
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
    if (attributedText_ && !attributedText_->empty()) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        layout().draw(painter, QRectF(rect()));
    }
    paintBorder(painter);
}

} // namespace ui
