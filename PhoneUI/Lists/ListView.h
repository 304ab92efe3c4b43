#pragma once

#include "PhoneUI/Lists/IndexPath.h"
#include "PhoneUI/Lists/ListCell.h"
#include "PhoneUI/Views/View.h"

#include <QPointF>
#include <QSizeF>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The scrolling, cell reuse and selection that tables and collections
// share. Only the cells on screen exist (plus a few waiting for reuse); the
// subclass says where each item lies and which items a rectangle holds.
class ListView : public View {
public:
    enum class KeyboardDismissMode { none, onDrag };

    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // Registers how to make cells of `identifier`.
    void registerCell(const std::string& identifier, std::function<ListCell*()> make);
    template <typename Cell>
    void registerCell()
    {
        registerCell(reuseIdentifier<Cell>(), [] { return new Cell(); });
    }

    // A cell waiting for reuse (cleared by prepareForReuse), or a new one.
    // Stops the program when nothing is registered under `identifier`.
    ListCell* dequeueReusableCell(const std::string& identifier, const IndexPath& indexPath);
    // The same under Cell's type name; stops the program when what is
    // registered under that name makes cells of another type.
    template <typename Cell>
    Cell* dequeueReusableCell(const IndexPath& indexPath)
    {
        const std::string identifier = reuseIdentifier<Cell>();
        auto* cell = dynamic_cast<Cell*>(dequeueReusableCell(identifier, indexPath));
        if (!cell)
            wrongCellType(identifier);
        return cell;
    }

    // The cell shown for an item, or null when the item is off screen.
    ListCell* cellForItem(const IndexPath& indexPath) const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    std::optional<IndexPath> indexPathForItem(QPointF point) const;

    QPointF contentOffset() const { return offset_; }
    void setContentOffset(QPointF offset, bool animated = false);
    QSizeF contentSize() const { return contentSize_; }
    bool isDragging() const { return dragging_; }
    // Called on every change of the content offset. Returns a token for the removal.
    int addContentOffsetObserver(std::function<void(QPointF)> observer);
    void removeContentOffsetObserver(int token);

    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    void setKeyboardDismissMode(KeyboardDismissMode mode) { keyboardDismissMode_ = mode; }

    std::optional<IndexPath> indexPathForSelectedItem() const { return selected_; }
    void selectItem(const IndexPath& indexPath, bool animated = false);
    void deselectItem(const IndexPath& indexPath, bool animated = false);
    // Called when the member selects an item (not when selectItem is called).
    // Returns a token for the removal.
    int addSelectionObserver(std::function<void(const IndexPath&)> observer);
    void removeSelectionObserver(int token);

    // Forgets every cell and lays the list out again from its data.
    void reloadData();
    // The same, but the cells of items that stay as they were are kept: `kept` maps such an
    // item's index path before to its index path now. Those cells are not asked for again.
    void reloadDataKeeping(const std::map<IndexPath, IndexPath>& kept);
    // Lays out now what has changed (reloads, size, offset).
    void layoutIfNeeded();

    // Cells alive, shown or waiting for reuse (for tests and benchmarks).
    std::size_t cellCount() const;

protected:
    // The size of everything that scrolls.
    virtual QSizeF measureContent() = 0;
    // The items that intersect `rect` (content coordinates), with their frames.
    virtual std::vector<std::pair<IndexPath, QRectF>> itemsIn(const QRectF& rect) = 0;
    virtual ListCell* makeCell(const IndexPath& indexPath) = 0;
    // Places what is not a cell (headers, footers) for the visible rect.
    virtual void layoutSupplementaryViews(const QRectF& visible) { (void)visible; }
    virtual QPointF restingOffset(QPointF proposed, QPointF velocity) { (void)velocity; return proposed; }
    virtual void didSelect(const IndexPath& indexPath) { (void)indexPath; }
    // The data is about to be asked for anew.
    virtual void dataWillReload() {}
    // Content coordinates to the view's: subtract the offset.
    QPointF toView(QPointF content) const { return content - offset_; }
    // The frame a laid-out item had, if on screen.
    void setNeedsLayout();
    void forgetCells();
    void updateItemFrame(const IndexPath& indexPath, const QRectF& frame);

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    [[noreturn]] static void wrongCellType(const std::string& identifier);
    void layoutPass();
    void enqueue(ListCell* cell);
    QPointF clamped(QPointF offset) const;
    void applyOffset(QPointF offset);
    void endDrag(QPointF velocity);

    std::map<std::string, std::function<ListCell*()>> factories_;
    std::map<std::string, std::vector<ListCell*>> reusable_;
    std::map<IndexPath, ListCell*> visible_;
    std::map<IndexPath, QRectF> frames_;
    std::map<int, std::function<void(QPointF)>> offsetObservers_;
    std::map<int, std::function<void(const IndexPath&)>> selectionObservers_;
    int nextToken_ = 1;
    std::optional<IndexPath> selected_;
    std::optional<IndexPath> pressed_;
    QPointF offset_;
    QSizeF contentSize_;
    QPointF pressPoint_;
    QPointF pressOffset_;
    QPointF lastMovePoint_;
    qint64 lastMoveTime_ = 0;
    QPointF velocity_;
    KeyboardDismissMode keyboardDismissMode_ = KeyboardDismissMode::none;
    bool scrollEnabled_ = true;
    bool dragging_ = false;
    bool needsLayout_ = true;
    bool laying_ = false;
};

} // namespace ui
