/*
 * Pure geometry for the carousel: section insets by display mode, cell sizes from a width and two
 * ratios, and the offset a dragged row settles at. HorizontalListView and its layout delegate
 * share these functions so that row and cell heights are computed alike.
 */
#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewLayoutMath.h"

#include <cfloat>
#include <cmath>

namespace app {

QMarginsF HorizontalListViewDisplayMode::edgeInsets() const
{
    if (value_ == multiple)
        return QMarginsF(HorizontalListViewMetrics::horizontalMargin, 0, HorizontalListViewMetrics::horizontalMargin, 0);
    return QMarginsF(0, 0, 0, 0);
}

double HorizontalListViewDisplayMode::imageWidth(double width, double imageCellWidthRatio)
{
    return width * imageCellWidthRatio;
}

double HorizontalListViewDisplayMode::imageHeight(double width, double imageAspectRatio, double imageCellWidthRatio)
{
    // For example, width 300 with width ratio 1 and aspect ratio 1.5 gives a picture 200 high.
    return imageWidth(width, imageCellWidthRatio) * (1 / imageAspectRatio);
}

QSizeF HorizontalListViewDisplayMode::cellSize(double width, double imageAspectRatio, double imageCellWidthRatio)
{
    return QSizeF(imageWidth(width, imageCellWidthRatio),
                  std::floor(imageHeight(width, imageAspectRatio, imageCellWidthRatio)
                             + HorizontalListCellLayoutMetrics::readableContentHeight));
}

// For example, take items 300 wide at 24, 332 and 640 with a proposed x of 200. The anchor is 224
// and the distances are -200 and 108; the item at 640 lies outside the rectangle. The row rests at
// 308, with the second item 24 points in from the left edge.
QPointF settledContentOffset(QPointF proposed, std::span<const QRectF> frames)
{
    double adjustment = DBL_MAX;
    const double anchor = proposed.x() + HorizontalListViewMetrics::horizontalMargin;
    bool found = false;
    for (const QRectF& frame : frames) {
        const double distance = frame.x() - anchor;
        // Single-precision magnitudes, so the initial maximum compares as infinity.
        if (std::fabs(static_cast<float>(distance)) < std::fabs(static_cast<float>(adjustment))) {
            adjustment = distance;
            found = true;
        }
    }
    // Reached only when frames is empty.
    if (!found)
        return proposed;
    return QPointF(proposed.x() + adjustment, proposed.y());
}

// Uses only the proposed x and places the top at 0.
QRectF settlingRect(QPointF proposed, QSizeF boundsSize) { return QRectF(QPointF(proposed.x(), 0), boundsSize); }

}  // namespace app
