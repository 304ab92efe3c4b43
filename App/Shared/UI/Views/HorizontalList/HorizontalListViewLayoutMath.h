#pragma once

#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <span>

namespace app {

// The carousel's constants, in points.
struct HorizontalListViewMetrics {
    static constexpr double verticalMargin = 32;
    // Also the side margin of the screens that host carousels.
    static constexpr double horizontalMargin = 24;
    static constexpr double interItemSpacing = 8;
    static constexpr double verticalSpacingBetweenContent = 34;
    static constexpr double horizontalSpacingBetweenContent = 8;
};

// The text area under a carousel item's picture: top space, title and subtitle bands.
struct HorizontalListCellLayoutMetrics {
    static constexpr double topSpace = 16;
    static constexpr double titleHeight = 27;
    static constexpr double subTitleHeight = 40;
    static constexpr double horizontalMargin = 16;
    static constexpr double readableContentHeight = topSpace + titleHeight + subTitleHeight;
};

// How a carousel row is drawn: one full-width item, or several that scroll sideways.
class HorizontalListViewDisplayMode {
public:
    enum Value : std::uint8_t { single = 0, multiple = 1 };

    constexpr HorizontalListViewDisplayMode(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Section insets of the row (left and right only).
    QMarginsF edgeInsets() const;
    static double imageWidth(double width, double imageCellWidthRatio);
    static double imageHeight(double width, double imageAspectRatio, double imageCellWidthRatio);
    // The width is not rounded; the height is the picture's height rounded down plus the text area.
    static QSizeF cellSize(double width, double imageAspectRatio, double imageCellWidthRatio);

private:
    Value value_;
};

// Where a dragged row comes to rest: the element whose left edge is nearest to the anchor
// (the proposed offset plus the horizontal margin) ends exactly there. `frames` are the
// elements the flow layout places in the visible rectangle at the proposed offset, in its
// order; the first of equally near ones wins (distances compared in single precision). With no
// element to rest on the proposed offset stands.
QPointF settledContentOffset(QPointF proposed, std::span<const QRectF> frames);

// The rectangle whose elements `settledContentOffset` considers.
QRectF settlingRect(QPointF proposed, QSizeF boundsSize);

}  // namespace app
