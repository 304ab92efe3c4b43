#pragma once

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

namespace app::testing {

// A details page on `screen`: the page under the bar, which lies along the screen's lower edge at
// its own height; the page ends where the bar begins and starts with the picture.
inline void expectPageUnderBar(const QWidget& screen, const QWidget& page, const QWidget& bar, const QWidget& picture)
{
    const auto layers = screen.children();
    EXPECT_LT(layers.indexOf(&page), layers.indexOf(&bar)) << "the page first, the bar above it";
    const int barHeight = bar.sizeHint().height();
    EXPECT_EQ(bar.geometry(), QRect(0, screen.height() - barHeight, screen.width(), barHeight));
    EXPECT_EQ(page.geometry(), QRect(0, 0, screen.width(), screen.height() - barHeight));
    EXPECT_EQ(picture.mapTo(&page, QPoint(0, 0)), QPoint(0, 0)) << "the picture heads the page";
}

}  // namespace app::testing
