#pragma once

#include "PhoneUI/Graphics/Color.h"
#include "PhoneUI/Text/Font.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class TextAlignment { natural, left, center, right, justified };

enum class LineBreakMode {
    byWordWrapping,
    byCharWrapping,
    byClipping,
    byTruncatingHead,
    byTruncatingTail,
    byTruncatingMiddle,
};

enum class UnderlineStyle { none = 0, single = 1, thick = 2, double_ = 9 };

struct ParagraphStyle {
    TextAlignment alignment = TextAlignment::natural;
    LineBreakMode lineBreakMode = LineBreakMode::byWordWrapping;
    // 0 keeps the face's own line height; otherwise each line takes this
    // multiple of it.
    double lineHeightMultiple = 0;
    // Extra space between lines, in points.
    double lineSpacing = 0;

    friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

// The attributes of a stretch of styled text; an unset field falls back to
// whatever the view that draws the text uses.
struct TextAttributes {
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    std::optional<ParagraphStyle> paragraphStyle;
    std::optional<double> kern;
    std::optional<double> baselineOffset;
    std::optional<UnderlineStyle> underlineStyle;

    // How many attributes are set.
    std::size_t count() const;
    // Sets every attribute that `other` sets.
    void merge(const TextAttributes& other);

    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

// Positions and lengths count UTF-16 code units, as Qt's text does.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;

    std::size_t end() const { return location + length; }
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// A text with attribute runs; labels and buttons draw it, tests compare it.
class AttributedString {
public:
    struct Run {
        TextRange range;
        TextAttributes attributes;
        friend bool operator==(const Run&, const Run&) = default;
    };

    AttributedString() = default;
    explicit AttributedString(std::string text, const TextAttributes& attributes = {});

    const std::string& string() const { return text_; }
    std::size_t length() const { return length_; }
    bool empty() const { return length_ == 0; }

    // The attributes at `index` and, when asked, the whole run that holds
    // them. Out of range gives no attributes and an empty range.
    TextAttributes attributes(std::size_t index, TextRange* effectiveRange = nullptr) const;
    // Adds the set fields of `attributes` over `range` (clipped to the text).
    void addAttributes(const TextAttributes& attributes, TextRange range);
    // Replaces all attributes over `range` (clipped to the text).
    void setAttributes(const TextAttributes& attributes, TextRange range);
    void append(const AttributedString& other);
    // Puts `text` in place of `range` (clipped to the text), in the attributes the range began with.
    void replaceCharacters(TextRange range, const std::string& text);

    // Maximal runs of equal attributes, in order, covering the whole text.
    const std::vector<Run>& runs() const { return runs_; }

    friend bool operator==(const AttributedString&, const AttributedString&) = default;

private:
    template <typename Apply>
    void edit(TextRange range, Apply apply);
    void splitAt(std::size_t position);
    void coalesce();

    std::string text_;
    std::size_t length_ = 0;
    std::vector<Run> runs_;
};

} // namespace ui
