/*
 * Scrolling, cell reuse and tap selection for lists whose geometry comes from subclass hooks. Each
 * layout pass takes the content size from measureContent() and the items meeting the visible
 * rectangle from itemsIn(). It returns departed cells to per-identifier reuse pools and places
 * kept or new cells at their frames, shifted by the content offset. A press highlights an item,
 * and a move past a threshold turns it into a drag that moves the offset and tracks velocity. A
 * release then either starts an animated glide or selects the pressed item, while wheel events
 * move the offset directly.
 */
#include "PhoneUI/Lists/ListView.h"

#include "PhoneUI/Animation/Animation.h"

#include <QApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <set>

namespace ui {

namespace {
// Pixels a press must travel to become a drag, after which it no longer selects.
constexpr double kDragThreshold = 10;
// How far a released drag keeps going, in seconds of its final speed.
constexpr double kDecelerationSeconds = 0.25;
constexpr double kScrollAnimationSeconds = 0.3;
}

ListView::ListView(QWidget* parent) : View(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents, false);
}

ListView::~ListView() = default;

void ListView::registerCell(const std::string& identifier, std::function<ListCell*()> make)
{
    factories_[identifier] = std::move(make);
}

ListCell* ListView::dequeueReusableCell(const std::string& identifier, const IndexPath&)
{
    // operator[] creates an empty pool the first time an identifier is used.
    auto& pool = reusable_[identifier];
    if (!pool.empty()) {
        ListCell* cell = pool.back();
        pool.pop_back();
        // Reused cells are reset before being handed out; new cells below need no reset.
        cell->prepareForReuse();
        return cell;
    }
    const auto factory = factories_.find(identifier);
    if (factory == factories_.end())
        qFatal("unable to dequeue a cell with identifier %s: nothing is registered under it", identifier.c_str());
    ListCell* cell = factory->second();
    // Recorded so enqueue returns the cell to this pool.
    cell->reuseIdentifier_ = identifier;
    // Parented to the view, so Qt deletes it with the view.
    cell->setParent(this);
    return cell;
}

void ListView::wrongCellType(const std::string& identifier)
{
    qFatal("the cell dequeued for %s is not of that type", identifier.c_str());
}

ListCell* ListView::cellForItem(const IndexPath& indexPath) const
{
    const auto it = visible_.find(indexPath);
    return it == visible_.end() ? nullptr : it->second;
}

std::vector<IndexPath> ListView::indexPathsForVisibleItems() const
{
    std::vector<IndexPath> paths;
    paths.reserve(visible_.size());
    for (const auto& entry : visible_)
        paths.push_back(entry.first);
    return paths;
}

std::optional<IndexPath> ListView::indexPathForItem(QPointF point) const
{
    // point is in view coordinates; adding the offset gives content coordinates. Only frames from
    // the last layout pass can be hit.
    const QPointF content = point + offset_;
    for (const auto& [indexPath, frame] : frames_) {
        if (frame.contains(content))
            return indexPath;
    }
    return std::nullopt;
}

void ListView::setContentOffset(QPointF offset, bool animated)
{
    // Any running scroll animation stops, whether or not this one animates.
    Animation::cancel(this, "contentOffset");
    if (!animated) {
        applyOffset(offset);
        return;
    }
    const QPointF from = offset_;
    Animation::run(this, "contentOffset", kScrollAnimationSeconds,
                   [this, from, offset](double t) { applyOffset(from + (offset - from) * t); });
}

int ListView::addContentOffsetObserver(std::function<void(QPointF)> observer)
{
    // Offset and selection observers share one counter, so tokens are unique across both maps.
    offsetObservers_[nextToken_] = std::move(observer);
    return nextToken_++;
}

void ListView::removeContentOffsetObserver(int token)
{
    offsetObservers_.erase(token);
}

void ListView::applyOffset(QPointF offset)
{
    // An unchanged offset does no layout and notifies no one.
    if (offset == offset_)
        return;
    offset_ = offset;
    layoutPass();
    // A copy, so an observer that removes itself or another mid-call does not disturb the loop.
    const auto observers = offsetObservers_;
    for (const auto& entry : observers)
        entry.second(offset_);
}

QPointF ListView::clamped(QPointF offset) const
{
    // Example: content 1000 tall in a view 400 tall keeps y within 0 to 600; content smaller than
    // the view cannot scroll.
    const double maxX = std::max(0.0, contentSize_.width() - width());
    const double maxY = std::max(0.0, contentSize_.height() - height());
    return QPointF(std::clamp(offset.x(), 0.0, maxX), std::clamp(offset.y(), 0.0, maxY));
}

void ListView::selectItem(const IndexPath& indexPath, bool animated)
{
    // One selection at a time: a different selected item is deselected first.
    if (selected_ && *selected_ != indexPath)
        deselectItem(*selected_, animated);
    selected_ = indexPath;
    // An off-screen item is only recorded; layoutPass marks its cell selected when it appears.
    if (ListCell* cell = cellForItem(indexPath))
        cell->setSelected(true, animated);
}

void ListView::deselectItem(const IndexPath& indexPath, bool animated)
{
    if (selected_ == indexPath)
        selected_.reset();
    if (ListCell* cell = cellForItem(indexPath))
        cell->setSelected(false, animated);
}

int ListView::addSelectionObserver(std::function<void(const IndexPath&)> observer)
{
    selectionObservers_[nextToken_] = std::move(observer);
    return nextToken_++;
}

void ListView::removeSelectionObserver(int token)
{
    selectionObservers_.erase(token);
}

void ListView::reloadData()
{
    reloadDataKeeping({});
}

void ListView::reloadDataKeeping(const std::map<IndexPath, IndexPath>& kept)
{
    // Lets the subclass drop cached data before any layout runs.
    dataWillReload();
    std::map<IndexPath, ListCell*> keptCells;
    for (const auto& [indexPath, cell] : visible_) {
        const auto moved = kept.find(indexPath);
        // Two cells for one place would leave one on screen for nothing.
        if (moved != kept.end() && keptCells.emplace(moved->second, cell).second)
            cell->setSelected(false);
        else
            enqueue(cell);
    }
    // Kept cells are stored under their new index paths and the rest sit in reuse pools. Selection
    // and press are dropped, since an index path may now mean another item.
    visible_ = std::move(keptCells);
    frames_.clear();
    selected_.reset();
    pressed_.reset();
    setNeedsLayout();
    layoutIfNeeded();
}

void ListView::setNeedsLayout()
{
    needsLayout_ = true;
}

// At most eight passes; a change still pending after that waits for the next call.
void ListView::layoutIfNeeded()
{
    // Measuring cells can change the layout again; a few rounds settle it.
    for (int round = 0; needsLayout_ && round < 8; ++round)
        layoutPass();
}

void ListView::forgetCells()
{
    // Cells go to their reuse pools instead of being deleted.
    for (const auto& entry : visible_)
        enqueue(entry.second);
    visible_.clear();
    frames_.clear();
}

void ListView::updateItemFrame(const IndexPath& indexPath, const QRectF& frame)
{
    frames_[indexPath] = frame;
    if (ListCell* cell = cellForItem(indexPath))
        cell->setGeometry(QRectF(toView(frame.topLeft()), frame.size()).toRect());
}

std::size_t ListView::cellCount() const
{
    std::size_t count = visible_.size();
    for (const auto& entry : reusable_)
        count += entry.second.size();
    return count;
}

void ListView::enqueue(ListCell* cell)
{
    cell->hide();
    // Hidden, not deleted, and handed out again by dequeueReusableCell under the same identifier.
    reusable_[cell->reuseIdentifier()].push_back(cell);
}

void ListView::layoutPass()
{
    // A pass started from inside another, such as from makeCell or an observer, is dropped.
    // needsLayout_ set meanwhile stays true, so layoutIfNeeded runs another round.
    if (laying_)
        return;
    laying_ = true;
    needsLayout_ = false;
    contentSize_ = measureContent();
    // The visible rectangle in content coordinates: the offset plus the view's size.
    const QRectF visible(offset_, QSizeF(size()));

    const auto items = itemsIn(visible);
    // Cells that left go back first, so the ones that arrive can reuse them.
    std::set<IndexPath> wanted;
    for (const auto& item : items)
        wanted.insert(item.first);
    // Cells that stay are taken out of visible_ below as they are placed, so nothing is shown
    // twice.
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (wanted.count(it->first)) {
            ++it;
        } else {
            enqueue(it->second);
            it = visible_.erase(it);
        }
    }

    std::map<IndexPath, ListCell*> shown;
    frames_.clear();
    for (const auto& [indexPath, frame] : items) {
        frames_[indexPath] = frame;
        ListCell* cell = nullptr;
        if (const auto it = visible_.find(indexPath); it != visible_.end()) {
            cell = it->second;
            visible_.erase(it);
        } else {
            // A null cell leaves the item with a frame but nothing drawn.
            cell = makeCell(indexPath);
            if (!cell)
                continue;
            // Only new cells get the selection state; a cell that stayed keeps its own.
            cell->setSelected(selected_ == indexPath);
        }
        shown[indexPath] = cell;
        // makeCell may have measured the item and moved it.
        const QRectF placed = frames_[indexPath];
        // The frame is shifted into view coordinates and rounded to whole pixels.
        cell->setGeometry(QRectF(toView(placed.topLeft()), placed.size()).toRect());
        cell->show();
    }
    visible_ = std::move(shown);
    layoutSupplementaryViews(visible);
    laying_ = false;
}

void ListView::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    // A new size changes the visible rectangle and may change item sizes.
    setNeedsLayout();
    layoutIfNeeded();
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return View::mousePressEvent(event);
    Animation::cancel(this, "contentOffset");
    // The press position and offset are the reference for the whole drag.
    pressPoint_ = lastMovePoint_ = event->position();
    lastMoveTime_ = static_cast<qint64>(event->timestamp());
    pressOffset_ = offset_;
    velocity_ = QPointF();
    dragging_ = false;
    // The item under the press is highlighted at once, though the press may still become a drag.
    pressed_ = indexPathForItem(event->position());
    if (pressed_) {
        if (ListCell* cell = cellForItem(*pressed_))
            cell->setHighlighted(true);
    }
    event->accept();
}

void ListView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return View::mouseMoveEvent(event);
    const QPointF point = event->position();
    // Example: a move from (100,100) to (100,108) is 8 px and stays a tap; to (100,115) it starts
    // a drag. With scrolling off, it never becomes a drag.
    if (!dragging_ && scrollEnabled_ && QLineF(pressPoint_, point).length() > kDragThreshold) {
        dragging_ = true;
        if (pressed_) {
            if (ListCell* cell = cellForItem(*pressed_))
                cell->setHighlighted(false);
            pressed_.reset();
        }
        if (keyboardDismissMode_ == KeyboardDismissMode::onDrag) {
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
        }
    }
    if (dragging_) {
        const qint64 now = static_cast<qint64>(event->timestamp());
        if (now > lastMoveTime_)
            velocity_ = (lastMovePoint_ - point) * (1000.0 / static_cast<double>(now - lastMoveTime_));
        lastMovePoint_ = point;
        lastMoveTime_ = now;
        // The offset follows the total travel since the press, so per-event rounding does not
        // build up.
        applyOffset(clamped(pressOffset_ + (pressPoint_ - point)));
    }
    event->accept();
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return View::mouseReleaseEvent(event);
    if (dragging_) {
        dragging_ = false;
        endDrag(velocity_);
    } else if (pressed_) {
        const IndexPath pressed = *pressed_;
        pressed_.reset();
        if (ListCell* cell = cellForItem(pressed))
            cell->setHighlighted(false);
        // Selects only when the release is still over the pressed item.
        if (indexPathForItem(event->position()) == pressed) {
            selectItem(pressed);
            didSelect(pressed);
            const auto observers = selectionObservers_;
            for (const auto& entry : observers)
                entry.second(pressed);
        }
    }
    event->accept();
}

void ListView::endDrag(QPointF velocity)
{
    // Example: a velocity of (0, 2000) projects 500 px ahead; the subclass may adjust the target,
    // which is clamped again.
    const QPointF proposed = clamped(offset_ + velocity * kDecelerationSeconds);
    const QPointF target = clamped(restingOffset(proposed, velocity));
    if (target != offset_)
        setContentOffset(target, true);
}

void ListView::wheelEvent(QWheelEvent* event)
{
    if (!scrollEnabled_)
        return View::wheelEvent(event);
    const QPointF delta = !event->pixelDelta().isNull() ? QPointF(event->pixelDelta())
                                                        : QPointF(event->angleDelta()) / 120.0 * 40.0;
    const QPointF before = offset_;
    applyOffset(clamped(offset_ - delta));
    // Ignored when the offset did not move, as at either end, so the event can pass to a parent.
    if (offset_ != before)
        event->accept();
    else
        event->ignore();
}

} // namespace ui
