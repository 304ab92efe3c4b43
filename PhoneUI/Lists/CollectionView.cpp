/*
 * Puts a collection view on top of ListView. The view caches item counts from its data source and
 * asks its layout for the content size and for the items in a rectangle. It passes cell creation
 * and selection on to the data source and delegate. The flow layout walks every section and item
 * in prepare(), packs items into lines and wraps when a line is full, storing one frame per item.
 * The grid layout is a flow layout whose item size splits the width into equal columns. View and
 * layout point at each other: the constructor sets the layout's back pointer and the destructor
 * clears it.
 */
#include "PhoneUI/Lists/CollectionView.h"

#include <algorithm>

namespace ui {

CollectionViewCell::CollectionViewCell(QWidget* parent) : ListCell(parent)
{
    // Collection cells draw no gray highlight unless a subclass sets another style.
    setSelectionStyle(SelectionStyle::none);
}

void CollectionViewLayout::invalidateLayout()
{
    // A layout not attached to a view has nothing to redo.
    if (collectionView_)
        collectionView_->invalidateLayout();
}

QSizeF CollectionViewFlowLayout::sizeFor(const IndexPath& indexPath) const
{
    if (CollectionView* view = collectionView()) {
        if (const auto delegate = view->delegate()) {
            // Each item may get its own size from the delegate; without a view, delegate or
            // answer, the shared itemSize applies.
            if (const auto size = delegate->sizeForItem(*view, indexPath))
                return *size;
        }
    }
    return itemSize;
}

void CollectionViewFlowLayout::prepare()
{
    // Starts from nothing on every call, so frames of removed items never linger; without a view
    // the content size stays empty.
    attributes_.clear();
    contentSize_ = QSizeF();
    CollectionView* view = collectionView();
    if (!view)
        return;
    const auto delegate = view->delegate();
    const bool vertical = scrollDirection == ScrollDirection::vertical;
    // "Along" runs with the scrolling, "across" within one line.
    double along = 0;
    double crossExtent = 0;
    for (int s = 0; s < view->numberOfSections(); ++s) {
        EdgeInsets inset = sectionInset;
        if (delegate) {
            if (const auto asked = delegate->insetForSection(*view, s))
                inset = *asked;
        }
        const double lineStart = vertical ? inset.left : inset.top;
        // Where a line must end: the view's width less the right inset when vertical, its height
        // less the bottom inset when horizontal.
        const double lineLimit = (vertical ? view->width() - inset.right : view->height() - inset.bottom);
        // Each section starts after the previous one's trailing inset, plus its own leading inset.
        along += vertical ? inset.top : inset.left;
        double across = lineStart;
        double lineThickness = 0;
        const int items = view->numberOfItems(s);
        for (int i = 0; i < items; ++i) {
            const IndexPath indexPath{i, s};
            const QSizeF size = sizeFor(indexPath);
            const double itemAcross = vertical ? size.width() : size.height();
            const double itemAlong = vertical ? size.height() : size.width();
            // A full line starts the next one; a line always takes one item.
            if (across > lineStart && across + itemAcross > lineLimit + 0.001) {
                // Example, vertical, width 200, no insets, items 50 wide, spacing 10: items land
                // at 0, 60, 120; the fourth would end at 230 > 200, so it wraps down by the
                // tallest item plus the line spacing. The 0.001 slack keeps an item that fits
                // exactly, up to rounding, on its line.
                along += lineThickness + minimumLineSpacing;
                across = lineStart;
                lineThickness = 0;
            }
            const QRectF frame = vertical ? QRectF(across, along, size.width(), size.height())
                                          : QRectF(along, across, size.width(), size.height());
            attributes_.push_back({indexPath, frame});
            // Spacing follows every item; crossExtent subtracts it back so a trailing gap is not
            // counted.
            across += itemAcross + minimumInteritemSpacing;
            lineThickness = std::max(lineThickness, itemAlong);
            crossExtent = std::max(crossExtent, across - minimumInteritemSpacing + (vertical ? inset.right : inset.bottom));
        }
        // Closes the section: its last line's thickness plus its trailing inset.
        along += lineThickness + (vertical ? inset.bottom : inset.right);
    }
    // The cross size is never smaller than the view, and exceeds it only when an item alone is
    // wider than a line.
    contentSize_ = vertical ? QSizeF(std::max<double>(view->width(), crossExtent), along)
                            : QSizeF(along, std::max<double>(view->height(), crossExtent));
}

std::vector<LayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElements(const QRectF& rect) const
{
    // Linear scan of the stored frames; the result keeps prepare()'s section-then-item order.
    std::vector<LayoutAttributes> inRect;
    for (const auto& attributes : attributes_) {
        if (attributes.frame.intersects(rect))
            inRect.push_back(attributes);
    }
    return inRect;
}

// Fewer than one column counts as one.
CollectionViewGridLayout::CollectionViewGridLayout(int columns, double rowHeight)
    : columns_(std::max(1, columns)), rowHeight_(rowHeight)
{
    minimumInteritemSpacing = 0;
    minimumLineSpacing = 0;
}

QSizeF CollectionViewGridLayout::sizeFor(const IndexPath&) const
{
    const CollectionView* view = collectionView();
    const double available = view ? view->width() - sectionInset.left - sectionInset.right : 0;
    // Example: width 320, no insets or spacing, 3 columns: each item is about 106.67 wide. Without
    // a view the width is 0.
    const double width = (available - minimumInteritemSpacing * (columns_ - 1)) / columns_;
    // A hair less, so that rounding never pushes the last column to a new line.
    return QSizeF(std::max(0.0, width - 1e-9), rowHeight_);
}

CollectionView::CollectionView(std::shared_ptr<CollectionViewLayout> layout, QWidget* parent)
    : ListView(parent), layout_(std::move(layout))
{
    // The layout is dereferenced here, so it must not be null.
    layout_->collectionView_ = this;
}

CollectionView::~CollectionView()
{
    // Clears the back pointer so a layout kept alive elsewhere does not point at a destroyed view.
    layout_->collectionView_ = nullptr;
}

void CollectionView::setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource)
{
    dataSource_ = std::move(dataSource);
    // reloadData calls dataWillReload, which drops the counts cached from the old source.
    reloadData();
}

void CollectionView::setDelegate(std::weak_ptr<CollectionViewDelegate> delegate)
{
    delegate_ = std::move(delegate);
    // A new delegate may answer sizes and insets differently, so the layout is redone now.
    invalidateLayout();
}

void CollectionView::countItems() const
{
    if (counts_)
        return;
    // The cache is set before asking, so with no data source the view has zero sections until the
    // next reload.
    counts_.emplace();
    const auto dataSource = dataSource_.lock();
    if (!dataSource)
        return;
    // The data source takes a non-const view, hence the cast in this const method.
    auto& self = const_cast<CollectionView&>(*this);
    // Negative answers count as zero.
    const int sections = std::max(0, dataSource->numberOfSections(self));
    for (int s = 0; s < sections; ++s)
        counts_->push_back(std::max(0, dataSource->numberOfItems(self, s)));
}

int CollectionView::numberOfSections() const
{
    countItems();
    return static_cast<int>(counts_->size());
}

int CollectionView::numberOfItems(int section) const
{
    countItems();
    // Out-of-range sections have no items.
    return section >= 0 && section < static_cast<int>(counts_->size()) ? (*counts_)[section] : 0;
}

void CollectionView::invalidateLayout()
{
    setNeedsLayout();
    // Lays out at once instead of only marking the view.
    layoutIfNeeded();
}

void CollectionView::dataWillReload()
{
    counts_.reset();
}

QSizeF CollectionView::measureContent()
{
    // Runs on every layout pass, each scroll step included, so frames always match the current
    // counts and size.
    layout_->prepare();
    return layout_->contentSize();
}

std::vector<std::pair<IndexPath, QRectF>> CollectionView::itemsIn(const QRectF& rect)
{
    std::vector<std::pair<IndexPath, QRectF>> items;
    for (const auto& attributes : layout_->layoutAttributesForElements(rect))
        items.push_back({attributes.indexPath, attributes.frame});
    return items;
}

ListCell* CollectionView::makeCell(const IndexPath& indexPath)
{
    const auto dataSource = dataSource_.lock();
    // Without a data source no cell is made, and layoutPass leaves that item empty.
    return dataSource ? dataSource->cellForItem(*this, indexPath) : nullptr;
}

QPointF CollectionView::restingOffset(QPointF proposed, QPointF velocity)
{
    // The layout may move the resting point; ListView clamps what it returns.
    return layout_->targetContentOffset(proposed, velocity);
}

void CollectionView::didSelect(const IndexPath& indexPath)
{
    // Only a delegate that is still alive hears of the selection.
    if (const auto delegate = delegate_.lock())
        delegate->didSelectItem(*this, indexPath);
}

} // namespace ui
