#pragma once

#include "PhoneUI/Lists/CollectionView.h"

namespace app {

// The carousel row's flow layout: after a drag the row comes to rest with the nearest item's left
// edge 24 points in from the visible left edge, whatever the velocity.
class HorizontalListViewLayout : public ui::CollectionViewFlowLayout {
public:
    QPointF targetContentOffset(QPointF proposed, QPointF velocity) const override;
};

}  // namespace app
