/*
 * Shows read-only styled text with detected addresses drawn as links, and handles link taps and
 * desktop-style selection. Whenever the text, detector types or link attributes change, changed()
 * runs detection again, builds the shown text, resets the selection and drops the cached layout;
 * layout() rebuilds that layout lazily from drawnText(). The selection is the pair
 * anchor_/position_, counted in UTF-16 units of the shown text. extending_ marks a drag or
 * shift-click whose release must not open a link. pressed_ holds the address under a press, and
 * the release opens it only if it ends over the same address.
 */
#include "PhoneUI/Views/DataDetectingTextView.h"

#include "PhoneUI/Services/URLOpener.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <cmath>

namespace ui {

namespace {

TextDefaults textDefaults()
{
    TextDefaults defaults;
    // Zero lines with word wrapping, so the layout keeps all the text and heightForWidth can grow
    // the view to fit it.
    defaults.numberOfLines = 0;
    defaults.lineBreakMode = LineBreakMode::byWordWrapping;
    return defaults;
}

} // namespace

DataDetectingTextView::DataDetectingTextView(QWidget* parent) : View(parent)
{
    // Move events then arrive with no button held, which lets mouseMoveEvent switch to the
    // pointing-hand cursor over links.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts call heightForWidth only when the policy allows it, and the wrapped height depends
    // on the width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

DataDetectingTextView::~DataDetectingTextView() = default;

void DataDetectingTextView::setDataDetectorTypes(DataDetectorType types)
{
    types_ = types;
    changed();
}

void DataDetectingTextView::setAttributedText(std::optional<AttributedString> text)
{
    text_ = std::move(text);
    changed();
}

void DataDetectingTextView::setLinkTextAttributes(TextAttributes attributes)
{
    linkAttributes_ = std::move(attributes);
    changed();
}

void DataDetectingTextView::changed()
{
    // The old indices may lie beyond the new text, so the selection and any drag in progress are
    // reset.
    anchor_ = position_ = 0;
    extending_ = false;
    // Detection runs on the original text, so the ranges start out in its coordinates and are
    // moved below.
    detected_ = text_ ? detectData(text_->string(), types_) : std::vector<DetectedData>{};
    shown_ = text_;
    // A stretch that would mislead is shown as what it opens; the stretches after it move along.
    std::ptrdiff_t moved = 0;
    // Each location is first shifted by the change in length of the earlier replacements. For
    // example, with links at 5 (length 20, shown as 10 characters) and at 40, the first shrinks by
    // 10, so the second moves to 30.
    for (auto& data : detected_) {
        data.range.location = std::size_t(std::ptrdiff_t(data.range.location) + moved);
        if (!data.shownAs)
            continue;
        shown_->replaceCharacters(data.range, *data.shownAs);
        // The length is counted as a QString size, in UTF-16 units, the same units as the ranges.
        const auto length = std::size_t(QString::fromStdString(*data.shownAs).size());
        moved += std::ptrdiff_t(length) - std::ptrdiff_t(data.range.length);
        data.range.length = length;
    }
    // The cached layout still holds the old text. The size hint and the height can change with it.
    layout_.reset();
    updateGeometry();
    update();
}

AttributedString DataDetectingTextView::drawnText() const
{
    AttributedString text = shown_.value_or(AttributedString());
    TextAttributes link;
    if (linkAttributes_) {
        link = *linkAttributes_;
    } else {
        // With no link attributes set, links are coloured with the tint colour taken at the time
        // the layout is built.
        link.foregroundColor = tintColor();
    }
    for (const auto& data : detected_)
        text.addAttributes(link, data.range);
    return text;
}

TextLayout& DataDetectingTextView::layout() const
{
    // layout_ is a mutable cache, so const size queries can fill it. It stays valid until
    // changed() resets it.
    if (!layout_)
        layout_ = std::make_unique<TextLayout>(drawnText(), textDefaults());
    return *layout_;
}

void DataDetectingTextView::setSelectable(bool selectable)
{
    selectable_ = selectable;
    // Without focus the copy and select-all keys never reach keyPressEvent.
    setFocusPolicy(selectable ? Qt::ClickFocus : Qt::NoFocus);
    if (!selectable)
        clearSelection();
}

std::optional<TextRange> DataDetectingTextView::selectedRange() const
{
    // An anchor equal to the position is an empty selection. Otherwise the range is normalised:
    // anchor 10 with position 4 gives {4, 6}.
    if (anchor_ == position_)
        return std::nullopt;
    const std::size_t from = std::min(anchor_, position_);
    return TextRange{from, std::max(anchor_, position_) - from};
}

std::string DataDetectingTextView::selectedText() const
{
    const auto range = selectedRange();
    if (!range || !shown_)
        return {};
    // Cut from a QString because the range counts UTF-16 units, not bytes of the std::string.
    return QString::fromStdString(shown_->string())
        .mid(qsizetype(range->location), qsizetype(range->length))
        .toStdString();
}

void DataDetectingTextView::selectAll()
{
    if (selectable_ && shown_)
        select(0, shown_->length());
}

void DataDetectingTextView::copy() const
{
    if (selectedRange())
        QGuiApplication::clipboard()->setText(QString::fromStdString(selectedText()));
}

void DataDetectingTextView::select(std::size_t anchor, std::size_t position)
{
    anchor_ = anchor;
    position_ = position;
    update();
}

void DataDetectingTextView::clearSelection()
{
    extending_ = false;
    // select(0, 0) empties the selection. It only runs, and repaints, when something was selected.
    if (anchor_ != position_)
        select(0, 0);
}

QRectF DataDetectingTextView::textRect() const
{
    // The whole widget, with no inset. Hit testing, the highlight and the drawing all use this
    // same rectangle, so they stay aligned.
    return QRectF(0, 0, width(), height());
}

std::optional<std::string> DataDetectingTextView::addressAt(QPointF point)
{
    // No index when the point is not over a character. Otherwise it is compared with each link's
    // half-open range in the shown text.
    const auto index = layout().characterIndexAt(textRect(), point);
    if (!index)
        return std::nullopt;
    for (const auto& data : detected_) {
        if (*index >= data.range.location && *index < data.range.end())
            return data.address;
    }
    return std::nullopt;
}

QSize DataDetectingTextView::sizeHint() const
{
    const QSizeF size = layout().sizeThatFits(-1);
    // Rounded up so a fractional layout size is never clipped.
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

int DataDetectingTextView::heightForWidth(int width) const
{
    return int(std::ceil(layout().sizeThatFits(width).height()));
}

void DataDetectingTextView::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    QPainter painter(this);
    if (const auto range = selectedRange()) {
        QColor highlight = tintColor().toQColor();
        // The tint colour at a quarter alpha, filled before the text is drawn so the glyphs stay
        // on top.
        highlight.setAlphaF(0.25F);
        for (const QRectF& area : layout().rangeRects(textRect(), range->location, range->end()))
            painter.fillRect(area, highlight);
    }
    layout().draw(painter, textRect());
}

void DataDetectingTextView::mousePressEvent(QMouseEvent* event)
{
    // A shift-click extends only an existing selection. The anchor stays put and the position
    // moves to the click. extending_ makes the release swallow the event instead of opening a
    // link.
    if (selectable_ && event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) &&
        selectedRange()) {
        extending_ = true;
        select(anchor_, layout().cursorIndexAt(textRect(), event->position()));
        event->accept();
        return;
    }
    clearSelection();
    // A press over a link is kept here so the release can open it. Any other press goes on to the
    // base view.
    pressed_ = addressAt(event->position());
    if (!pressed_)
        View::mousePressEvent(event);
}

void DataDetectingTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click on a link, or in text that cannot be selected, is handled as an ordinary
    // double click.
    if (!selectable_ || !shown_ || event->button() != Qt::LeftButton || addressAt(event->position())) {
        View::mouseDoubleClickEvent(event);
        return;
    }
    const QString text = QString::fromStdString(shown_->string());
    // The word around the character under the pointer, or around the nearest place beside the lines.
    const auto character = layout().characterIndexAt(textRect(), event->position());
    // Past the end of a line there is no character, so the nearest cursor place is used instead.
    const auto at = qsizetype(character ? *character : layout().cursorIndexAt(textRect(), event->position()));
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(at);
    // The start is the position itself when it lies on a word boundary, otherwise the previous
    // boundary. The position is set again because that search moves the finder.
    qsizetype from = words.isAtBoundary() ? at : words.toPreviousBoundary();
    words.setPosition(at);
    qsizetype to = words.toNextBoundary();
    // The finder returns -1 when no boundary is found, so the word is clamped to the text's start
    // and end.
    if (from < 0)
        from = 0;
    if (to < 0)
        to = text.size();
    select(std::size_t(from), std::size_t(to));
    // A drag that follows extends from the word's start, and the coming release is swallowed.
    extending_ = true;
    event->accept();
}

void DataDetectingTextView::keyPressEvent(QKeyEvent* event)
{
    if (selectable_ && event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
    } else if (selectable_ && event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
    } else {
        View::keyPressEvent(event);
    }
}

// Choosing somewhere else ends the selection, as on the phone; a window losing focus keeps it.
void DataDetectingTextView::focusOutEvent(QFocusEvent* event)
{
    // ActiveWindowFocusReason is the window being deactivated and PopupFocusReason is a popup
    // opening; neither ends the selection.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        clearSelection();
    View::focusOutEvent(event);
}

// A link opens when the press that began on it ends on it.
void DataDetectingTextView::mouseReleaseEvent(QMouseEvent* event)
{
    // The exchange also clears the flag, so the next release is handled normally.
    if (std::exchange(extending_, false)) {
        event->accept();
        return;
    }
    // The press is cleared on every release. Ending on another link opens nothing unless that link
    // has the same address.
    auto pressed = std::exchange(pressed_, std::nullopt);
    if (pressed && addressAt(event->position()) == pressed) {
        URLOpener::open(*pressed);
        return;
    }
    View::mouseReleaseEvent(event);
}

void DataDetectingTextView::mouseMoveEvent(QMouseEvent* event)
{
    // Extends only while the left button is still held.
    if (extending_ && (event->buttons() & Qt::LeftButton)) {
        select(anchor_, layout().cursorIndexAt(textRect(), event->position()));
        event->accept();
        return;
    }
    setCursor(addressAt(event->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    View::mouseMoveEvent(event);
}

} // namespace ui
