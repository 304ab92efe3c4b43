#pragma once

#include "PhoneUI/Lists/ListView.h"

#include <memory>
#include <optional>

namespace ui {

class CollectionView;

class CollectionViewCell : public ListCell {
public:
    explicit CollectionViewCell(QWidget* parent = nullptr);
};

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItems(CollectionView& collectionView, int section) = 0;
    virtual CollectionViewCell* cellForItem(CollectionView& collectionView, const IndexPath& indexPath) = 0;
};

// Also answers a flow layout's questions; no value leaves the layout's own.
class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;
    virtual void didSelectItem(CollectionView&, const IndexPath&) {}
    virtual std::optional<QSizeF> sizeForItem(CollectionView&, const IndexPath&) { return std::nullopt; }
    virtual std::optional<EdgeInsets> insetForSection(CollectionView&, int) { return std::nullopt; }
};

struct LayoutAttributes {
    IndexPath indexPath;
    QRectF frame;
};

// Where the items of a collection go.
class CollectionViewLayout {
public:
    virtual ~CollectionViewLayout() = default;
    // The collection view laying out with this layout, if any.
    CollectionView* collectionView() const { return collectionView_; }
    // Recomputes the frames from the collection view's data and size.
    virtual void prepare() = 0;
    virtual QSizeF contentSize() const = 0;
    virtual std::vector<LayoutAttributes> layoutAttributesForElements(const QRectF& rect) const = 0;
    // Where a drag that would rest at `proposed` comes to rest.
    virtual QPointF targetContentOffset(QPointF proposed, QPointF velocity) const
    {
        (void)velocity;
        return proposed;
    }
    void invalidateLayout();

private:
    friend class CollectionView;
    CollectionView* collectionView_ = nullptr;
};

// Items in lines: rows filled left to right when scrolling vertically,
// columns filled top to bottom when scrolling horizontally. Sizes and insets
// come from the delegate when it answers.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    enum class ScrollDirection { vertical, horizontal };

    ScrollDirection scrollDirection = ScrollDirection::vertical;
    QSizeF itemSize{50, 50};
    // Between items of one line.
    double minimumInteritemSpacing = 10;
    // Between lines.
    double minimumLineSpacing = 10;
    EdgeInsets sectionInset;

    void prepare() override;
    QSizeF contentSize() const override { return contentSize_; }
    std::vector<LayoutAttributes> layoutAttributesForElements(const QRectF& rect) const override;

protected:
    virtual QSizeF sizeFor(const IndexPath& indexPath) const;

private:
    std::vector<LayoutAttributes> attributes_;
    QSizeF contentSize_;
};

// A fixed number of equal columns of rows of one height.
class CollectionViewGridLayout : public CollectionViewFlowLayout {
public:
    CollectionViewGridLayout(int columns, double rowHeight);
    int columns() const { return columns_; }

protected:
    QSizeF sizeFor(const IndexPath& indexPath) const override;

private:
    int columns_;
    double rowHeight_;
};

class CollectionView : public ListView {
public:
    explicit CollectionView(std::shared_ptr<CollectionViewLayout> layout, QWidget* parent = nullptr);
    ~CollectionView() override;

    void setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource);
    void setDelegate(std::weak_ptr<CollectionViewDelegate> delegate);
    const std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }
    CollectionViewLayout& collectionViewLayout() const { return *layout_; }

    CollectionViewCell* cellForItem(const IndexPath& indexPath) const
    {
        return static_cast<CollectionViewCell*>(ListView::cellForItem(indexPath));
    }

    int numberOfSections() const;
    int numberOfItems(int section) const;

    void invalidateLayout();

protected:
    QSizeF measureContent() override;
    std::vector<std::pair<IndexPath, QRectF>> itemsIn(const QRectF& rect) override;
    ListCell* makeCell(const IndexPath& indexPath) override;
    QPointF restingOffset(QPointF proposed, QPointF velocity) override;
    void didSelect(const IndexPath& indexPath) override;
    void dataWillReload() override;

private:
    void countItems() const;

    std::shared_ptr<CollectionViewLayout> layout_;
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<CollectionViewDelegate> delegate_;
    mutable std::optional<std::vector<int>> counts_;
};

} // namespace ui
