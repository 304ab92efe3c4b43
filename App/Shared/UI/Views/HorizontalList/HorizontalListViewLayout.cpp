/*
 * Settles a dragged row on an item edge. It collects the frames that the base flow layout places
 * in the view-sized rectangle at the proposed offset and hands them to settledContentOffset, which
 * ignores the velocity.
 */
#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewLayout.h"

#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewLayoutMath.h"

#include <vector>

namespace app {

QPointF HorizontalListViewLayout::targetContentOffset(QPointF proposed, QPointF velocity) const
{
    const ui::CollectionView* view = collectionView();
    // Without a collection view, the base flow layout decides the offset.
    if (!view)
        return ui::CollectionViewFlowLayout::targetContentOffset(proposed, velocity);
    const QRectF rect = settlingRect(proposed, QSizeF(view->size()));
    std::vector<QRectF> frames;
    for (const ui::LayoutAttributes& attributes : ui::CollectionViewFlowLayout::layoutAttributesForElements(rect))
        frames.push_back(attributes.frame);
    return settledContentOffset(proposed, frames);
}

}  // namespace app
