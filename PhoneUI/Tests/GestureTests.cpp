/*
 * Tests tap and swipe recognisers on a plain QWidget, driven by QTest mouse and touch events. The
 * fixture makes sure a QApplication exists once per suite and creates a fresh, shown 300×300
 * widget for each test. Recogniser actions increment the taps and swipes counters that the checks
 * read. Cases cover taps through a passive label, buttons keeping their own presses, moves and
 * disabling cancelling taps, touch input, and a table of swipe strokes judged by direction, length
 * and slant.
 */
#include "PhoneUI/Gestures/GestureRecognizer.h"

#include <QApplication>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "QtApp.h"

#include <memory>

namespace {

class GestureTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureQtApplication(); }
    void SetUp() override
    {
        view = std::make_unique<QWidget>();
        view->resize(300, 300);
        view->show();
    }
    std::unique_ptr<QWidget> view;
    int taps = 0;
    int swipes = 0;
};

TEST_F(GestureTest, MouseTapIsRecognisedOnTheViewAndOnAPassiveSubview)
{
    auto* tap = new ui::TapGestureRecognizer(view.get());
    tap->addAction([this](ui::GestureRecognizer&) { ++taps; });
    auto* label = new QLabel("title", view.get());
    label->setGeometry(10, 10, 100, 30);
    label->show();

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(taps, 1);
    // The location is reported in the view's coordinates, matching the click point.
    EXPECT_EQ(tap->location(), QPointF(200, 200));
    // A click inside the label still reaches the tap, so the label does not take the press.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(taps, 2);
}

TEST_F(GestureTest, PressOnAButtonIsTheButtonsAlone)
{
    auto* tap = new ui::TapGestureRecognizer(view.get());
    tap->addAction([this](ui::GestureRecognizer&) { ++taps; });
    auto* button = new QPushButton("go", view.get());
    button->setGeometry(10, 10, 100, 30);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // With no position given, QTest clicks the button's centre; the button counts the click and
    // the view's tap sees nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(GestureTest, TapFailsWhenTheFingerMovesAwayOrWhenDisabled)
{
    auto* tap = new ui::TapGestureRecognizer(view.get());
    tap->addAction([this](ui::GestureRecognizer&) { ++taps; });
    QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(100, 100));
    // Moves 30 points during the press; although the release is only 1 point from the start, the
    // tap must still fail.
    QTest::mouseMove(view.get(), QPoint(100, 130));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(100, 101));
    EXPECT_EQ(taps, 0);

    tap->setEnabled(false);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(taps, 0);
    tap->setEnabled(true);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(taps, 1);
}

TEST_F(GestureTest, TouchScreenDrivesTapsAndSwipes)
{
    auto* tap = new ui::TapGestureRecognizer(view.get());
    tap->addAction([this](ui::GestureRecognizer&) { ++taps; });
    // Static, so the touch device is created once and reused if the test runs again.
    static QPointingDevice* device = QTest::createTouchDevice();
    QTest::touchEvent(view.get(), device).press(0, QPoint(50, 50));
    // A 2-point drift between press and release still counts as a tap.
    QTest::touchEvent(view.get(), device).release(0, QPoint(52, 50));
    EXPECT_EQ(taps, 1);

    // Deleted so that only the swipe recogniser sees the next stroke.
    delete tap;
    auto* swipe = new ui::SwipeGestureRecognizer(view.get(), ui::SwipeGestureRecognizer::left);
    swipe->addAction([this](ui::GestureRecognizer&) { ++swipes; });
    // A 100-point leftward stroke with a 5-point vertical drift.
    QTest::touchEvent(view.get(), device).press(0, QPoint(250, 100));
    QTest::touchEvent(view.get(), device).move(0, QPoint(180, 105));
    QTest::touchEvent(view.get(), device).release(0, QPoint(150, 105));
    EXPECT_EQ(swipes, 1);
}

// One swipe case: a name for the test instance, the allowed directions as a bitmask, the end point
// of a stroke from (150, 150), and the expected action count.
struct Stroke {
    const char* name;
    int directions;
    QPoint to;
    int recognised;
};

class SwipeDirections : public GestureTest, public testing::WithParamInterface<Stroke> { };

TEST_P(SwipeDirections, RecogniseOnlyLongStraightStrokesTheyAllow)
{
    auto* swipe = new ui::SwipeGestureRecognizer(view.get(), GetParam().directions);
    swipe->addAction([this](ui::GestureRecognizer&) { ++swipes; });
    const QPoint from(150, 150);
    QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
    // The midpoint move gives each stroke an intermediate move event before it reaches its end.
    QTest::mouseMove(view.get(), (from + GetParam().to) / 2);
    QTest::mouseMove(view.get(), GetParam().to);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, GetParam().to);
    EXPECT_EQ(swipes, GetParam().recognised);
}

using Swipe = ui::SwipeGestureRecognizer;
// For example, "Right" moves 110 right and 5 down, while "TooShort" moves only 40 right.
// "TooSlanted" moves 80 right and 80 down, and "LeftWhenRightOnly" goes left with only right
// allowed. The last argument names each instance after Stroke::name.
INSTANTIATE_TEST_SUITE_P(Strokes, SwipeDirections,
    testing::Values(Stroke {"Right", Swipe::right, {260, 155}, 1},
        Stroke {"LeftWhenRightOnly", Swipe::right, {40, 150}, 0},
        Stroke {"LeftOrUp", Swipe::left | Swipe::up, {150, 40}, 1}, Stroke {"Down", Swipe::down, {150, 290}, 1},
        Stroke {"TooShort", Swipe::right, {190, 150}, 0}, Stroke {"TooSlanted", Swipe::right, {230, 230}, 0}),
    [](const testing::TestParamInfo<Stroke>& info) { return std::string(info.param.name); });

} // namespace
