#pragma once

#include "PhoneUI/Text/TextLayout.h"
#include "PhoneUI/Views/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {


// A text label. Plain text takes the label's font, colour and alignment;
// styled text carries its own and falls back to those for what it leaves unset.
class Label : public View {
public:
    explicit Label(QWidget* parent = nullptr);
    ~Label() override;

    std::optional<std::string> text() const;
    void setText(std::optional<std::string> text);
    const std::optional<AttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(std::optional<AttributedString> text);

    const Font& font() const { return defaults_.font; }
    // Nothing keeps the current font.
    void setFont(std::optional<Font> font);
    const Color& textColor() const { return defaults_.color; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return defaults_.alignment; }
    void setTextAlignment(TextAlignment alignment);
    int numberOfLines() const { return defaults_.numberOfLines; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return defaults_.lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode);
    bool adjustsFontSizeToFitWidth() const { return defaults_.adjustsFontSizeToFitWidth; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    double minimumScaleFactor() const { return defaults_.minimumScaleFactor; }
    void setMinimumScaleFactor(double factor);

    // The text as drawn at the label's width: the font scale it needed and
    // whether it was cut.
    double currentFontScale();
    bool isTruncated();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();
    TextLayout& layout() const;

    std::optional<AttributedString> attributedText_;
    TextDefaults defaults_;
    mutable std::unique_ptr<TextLayout> layout_;
};

} // namespace ui
