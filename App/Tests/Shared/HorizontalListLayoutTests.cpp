/*
 * Tests the layout math behind the horizontal list: cell size and insets per display mode, and
 * where a proposed scroll offset comes to rest. settlingRect gives the area to look in, the caller
 * keeps the item frames that meet it, and settledContentOffset picks the resting offset from those
 * frames.
 */
#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewLayoutMath.h"

#include <gtest/gtest.h>

#include <vector>

using app::HorizontalListViewDisplayMode;

namespace {
// The ratios arrive as 32-bit values and are widened.
constexpr double widened(float value) { return value; }
}  // namespace

TEST(HorizontalListDisplayModeTests, CellSizesAndInsetsFollowTheMode)
{
    struct Case {
        HorizontalListViewDisplayMode mode;
        double width;
        float widthRatio;
        double expectedWidth;
        double expectedHeight;
        QMarginsF expectedInsets;
    };
    // Heights are the layout's 251.75 and 266.9375 cut down to whole points; only the multiple
    // mode has 24-point side insets.
    const Case cases[] = {
        {HorizontalListViewDisplayMode::multiple, 375, 0.8f, 300.0000045, 251, QMarginsF(24, 0, 24, 0)},
        {HorizontalListViewDisplayMode::single, 327, 1.0f, 327, 266, QMarginsF(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        const QSizeF size = HorizontalListViewDisplayMode::cellSize(c.width, widened(16.0f / 9.0f), widened(c.widthRatio));
        EXPECT_NEAR(size.width(), c.expectedWidth, 1e-6);
        EXPECT_EQ(size.height(), c.expectedHeight);
        EXPECT_EQ(c.mode.edgeInsets(), c.expectedInsets);
    }
    // The width is not rounded; only the height is.
    EXPECT_NE(HorizontalListViewDisplayMode::cellSize(375, widened(16.0f / 9.0f), widened(0.8f)).width(), 300.0);
}

TEST(HorizontalListSettlingTests, RestsWithTheNearestItemAtTheLeftMargin)
{
    // Insets 24, items 300 wide, line spacing 10, in a collection view 375 wide.
    std::vector<QRectF> items;
    // Item origins at 24, 334, 644, …: 300 wide plus 10 spacing gives a step of 310.
    for (double x = 24; x < 3000; x += 310)
        items.emplace_back(x, 0, 300, 251);
    // Only items that meet the settling rect are offered, as a collection view would report them.
    const auto settle = [&](double proposedX) {
        const QRectF rect = app::settlingRect(QPointF(proposedX, 0), QSizeF(375, 251));
        std::vector<QRectF> visible;
        for (const QRectF& item : items) {
            if (item.intersects(rect))
                visible.push_back(item);
        }
        return app::settledContentOffset(QPointF(proposedX, 0), visible);
    };
    struct Case {
        double proposed;
        double rest;
    };
    // 155: the items at 24 and 334 are equally near; the first listed wins.
    for (const Case& c : {Case{400, 310}, Case{0, 0}, Case{155, 0}, Case{650, 620}})
        EXPECT_EQ(settle(c.proposed), QPointF(c.rest, 0)) << c.proposed;
}

TEST(HorizontalListSettlingTests, KeepsTheProposedOffsetWithNothingToRestOn)
{
    // With no items the proposed point comes back as it is.
    EXPECT_EQ(app::settledContentOffset(QPointF(42, 7), {}), QPointF(42, 7));
    const QRectF one[] = {QRectF(24, 0, 300, 100)};
    // The single item at 24 moves x to 24 - 24 = 0.
    EXPECT_EQ(app::settledContentOffset(QPointF(10, 7), one), QPointF(0, 7));  // y is kept
}
