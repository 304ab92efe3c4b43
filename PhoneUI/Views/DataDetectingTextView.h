#pragma once

#include "PhoneUI/Text/DataDetector.h"
#include "PhoneUI/Text/TextLayout.h"
#include "PhoneUI/Views/View.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {

// Read-only styled text, as long as it needs to be, whose detected addresses are drawn as links
// and open through the URL opener when tapped. The text itself is never read as markup.
// Selectable text is chosen as on a desktop without taking the drag that scrolls a list: a double
// click selects a word and a drag from there extends it, a shift-click extends the selection,
// Ctrl+A selects everything and Ctrl+C copies.
class DataDetectingTextView : public View {
public:
    explicit DataDetectingTextView(QWidget* parent = nullptr);
    ~DataDetectingTextView() override;

    DataDetectorType dataDetectorTypes() const { return types_; }
    void setDataDetectorTypes(DataDetectorType types);
    const std::optional<AttributedString>& attributedText() const { return text_; }
    void setAttributedText(std::optional<AttributedString> text);
    // Laid over every link; by default the tint colour. An empty set leaves links as styled.
    void setLinkTextAttributes(TextAttributes attributes);

    // What was found, its ranges in the text as drawn.
    const std::vector<DetectedData>& detectedData() const { return detected_; }

    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable);
    // The selected stretch (UTF-16 units); nothing when none is selected.
    std::optional<TextRange> selectedRange() const;
    std::string selectedText() const;
    void selectAll();
    // Puts the selected text on the clipboard.
    void copy() const;
    // The text as drawn: the view's text, a misleading address shown as what it opens, with the
    // link attributes over every link.
    AttributedString drawnText() const;
    // The address drawn at `point`, if any.
    std::optional<std::string> addressAt(QPointF point);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void changed();
    TextLayout& layout() const;
    QRectF textRect() const;
    void select(std::size_t anchor, std::size_t position);
    void clearSelection();

    DataDetectorType types_ = DataDetectorType::none;
    std::optional<AttributedString> text_;
    std::optional<AttributedString> shown_;  // the text with misleading stretches replaced
    std::optional<TextAttributes> linkAttributes_;
    std::vector<DetectedData> detected_;
    std::optional<std::string> pressed_;
    bool selectable_ = true;
    std::size_t anchor_ = 0;   // where the selection began
    std::size_t position_ = 0; // where it ends; equal to the anchor when nothing is selected
    bool extending_ = false;   // a drag is extending the selection
    mutable std::unique_ptr<TextLayout> layout_;
};

} // namespace ui
