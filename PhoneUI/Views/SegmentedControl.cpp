/*
 * Keeps the segment titles in order and the selection as an index, or noSegment. The width is
 * split evenly among the segments. A mouse release is hit-tested against those slices and becomes
 * tapSegment, which alone sends valueChanged, and only when the selection changes. Painting walks
 * the same slices: it fills the selected one, draws each title with layered attributes, and draws
 * a divider between unselected neighbours.
 */
#include "PhoneUI/Views/SegmentedControl.h"

#include "PhoneUI/Text/TextLayout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ui {

SegmentedControl::SegmentedControl(std::vector<std::string> titles, QWidget* parent)
    : Control(parent), titles_(std::move(titles))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SegmentedControl::insertSegment(const std::string& title, std::size_t index)
{
    // The index is clamped, so inserting at 99 into three titles appends a fourth.
    titles_.insert(titles_.begin() + std::ptrdiff_t(std::min(index, titles_.size())), title);
    updateGeometry();
    update();
}

void SegmentedControl::removeAllSegments()
{
    titles_.clear();
    selected_ = noSegment;
    update();
}

std::string SegmentedControl::titleForSegment(std::size_t index) const
{
    return index < titles_.size() ? titles_[index] : std::string();
}

void SegmentedControl::setTitle(const std::string& title, std::size_t index)
{
    if (index < titles_.size())
        titles_[index] = title;
    update();
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    // An index out of range clears the selection instead of keeping the old one.
    selected_ = (index >= 0 && std::size_t(index) < titles_.size()) ? index : noSegment;
    update();
}

void SegmentedControl::setTitleTextAttributes(const TextAttributes& attributes, ControlState state)
{
    (contains(state, ControlState::selected) ? selectedAttributes_ : normalAttributes_) = attributes;
    update();
}

void SegmentedControl::setSelectedSegmentTintColor(std::optional<Color> color)
{
    selectedTint_ = color;
    update();
}

void SegmentedControl::tapSegment(std::size_t index)
{
    // Disabled, out-of-range and already-selected taps are dropped, so tapping the current segment
    // again sends nothing.
    if (!isEnabled() || index >= titles_.size() || int(index) == selected_)
        return;
    selected_ = int(index);
    update();
    sendActions(ControlEvent::valueChanged);
}

QRectF SegmentedControl::segmentRect(std::size_t index) const
{
    // Segments are equal slices of the full height. At 240 points wide with three titles each is
    // 80, and segment 2 spans 160 to 240. With no titles every rect has zero width.
    const double w = titles_.empty() ? 0 : double(width()) / double(titles_.size());
    return QRectF(w * double(index), 0, w, height());
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent* event)
{
    Control::mouseReleaseEvent(event);
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        if (segmentRect(i).contains(event->position())) {
            tapSegment(i);
            return;
        }
    }
}

QSize SegmentedControl::sizeHint() const
{
    // Gives 80 points per segment, counting at least one, so an empty control still has width.
    return QSize(int(80 * std::max<std::size_t>(titles_.size(), 1)), 32);
}

void SegmentedControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter);
    const Color tint = tintColor();
    const Color selectedFill = selectedTint_.value_or(tint);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        const bool selected = int(i) == selected_;
        const QRectF segment = segmentRect(i);
        if (selected) {
            QPainterPath path;
            path.addRoundedRect(segment.adjusted(2, 2, -2, -2), 6, 6);
            painter.fillPath(path, selectedFill.toQColor());
        }
        TextAttributes attributes;
        attributes.font = Font::system(13, Font::Weight::medium);
        // Later merges win: the built-in font and colour, then the normal attributes, then the
        // selected ones. White text is used only when the fill is the view tint, which the title
        // would otherwise share.
        attributes.foregroundColor = selected && !selectedTint_ ? Color::white() : tint;
        attributes.merge(normalAttributes_);
        if (selected)
            attributes.merge(selectedAttributes_);
        // Set after the merges, so no attribute set can change centring or tail truncation.
        attributes.paragraphStyle = ParagraphStyle{TextAlignment::center, LineBreakMode::byTruncatingTail};
        TextLayout layout(AttributedString(titles_[i], attributes), TextDefaults{});
        layout.draw(painter, segment.adjusted(4, 0, -4, 0));
        // Dividers sit at a segment's left edge and are left out beside the selected fill. With
        // three segments and segment 1 selected, none is drawn; with segment 0 selected, only the
        // one before segment 2 is drawn.
        if (i > 0 && !selected && int(i) - 1 != selected_)
            painter.fillRect(QRectF(segment.left(), 6, 0.5, height() - 12), tint.withAlphaComponent(0.3).toQColor());
    }
    if (!selectedTint_) {
        painter.setPen(QPen(tint.toQColor(), 1));
        painter.drawRoundedRect(bounds, 6, 6);
    }
    paintBorder(painter);
}

} // namespace ui
