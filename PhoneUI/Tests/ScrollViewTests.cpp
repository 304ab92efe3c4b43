#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/Lists/CollectionView.h"
#include "PhoneUI/Testing/Drag.h"
#include "PhoneUI/Testing/RunUntil.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ScrollView.h"

#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

using namespace ui;

// A phone-sized window with one scroll view over all of it, holding a column of `rows` bands of
// 100 points, a button in the second.
class ScrollViewTest : public test::UITest {
protected:
    void show(int rows)
    {
        window = std::make_unique<View>();
        window->resize(300, 400);
        bands.clear();
        scroll = new ScrollView(window.get());
        scroll->setGeometry(0, 0, 300, 400);
        auto* column = new QVBoxLayout(scroll->contentView());
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (int row = 0; row < rows; ++row) {
            auto* band = new View;
            band->setFixedHeight(100);
            column->addWidget(band);
            bands.push_back(band);
        }
        column->addStretch();
        button = new Button(Button::Type::system);
        button->setTitle("go", ControlState::normal);
        button->addAction(ControlEvent::touchUpInside, [this] { ++taps; });
        button->setParent(scroll->contentView());
        button->setGeometry(50, 120, 200, 60);
        scroll->setContentOffset({});
        window->show();
        test::processEvents();
        scroll->addOffsetObserver([this](QPointF offset) { offsets.push_back(offset.y()); });
    }
    bool settles() { return test::comeToRest(window.get()); }

    std::unique_ptr<View> window;
    ScrollView* scroll = nullptr;
    Button* button = nullptr;
    std::vector<View*> bands;
    int taps = 0;
    std::vector<double> offsets;
};

TEST_F(ScrollViewTest, ADragMovesTheContentWithTheFingerAndStaysWhereItIsLeft)
{
    show(20);
    test::drag(window.get(), {150, 350}, {150, 150});
    ASSERT_TRUE(settles());
    // The finger moves a few points before the drag starts; the rest moves the content.
    EXPECT_GT(scroll->contentOffset().y(), 150);
    EXPECT_LE(scroll->contentOffset().y(), 200);
    EXPECT_EQ(button->mapTo(window.get(), QPoint(0, 0)).y(), 120 - int(scroll->contentOffset().y()));
    EXPECT_FALSE(offsets.empty());
    EXPECT_EQ(offsets.back(), scroll->contentOffset().y()) << "observers follow the drag";
}

TEST_F(ScrollViewTest, AQuickReleaseGlidesOnAndSlowsToAStop)
{
    show(40);
    // 300 points in a few quick moves: fast enough to glide even on a busy machine.
    test::drag(window.get(), {150, 380}, {150, 80}, {.steps = 6, .stepMilliseconds = 5, .holdMilliseconds = 0});
    const double released = scroll->contentOffset().y();
    EXPECT_TRUE(scroll->isDecelerating());
    ASSERT_TRUE(settles());
    EXPECT_GT(scroll->contentOffset().y(), released + 50);
}

TEST_F(ScrollViewTest, PullingPastAnEndStretchesAndSpringsBackWhereTheViewBounces)
{
    struct Case {
        const char* name;
        int rows;
        bool bounces;
        bool always;
        bool stretches;
    };
    const std::vector<Case> cases{
        {"tall content", 20, true, false, true},
        {"no bounce", 20, false, false, false},
        {"short content", 2, true, false, false},
        {"short content, always bouncing", 2, true, true, true},
    };
    for (const auto& c : cases) {
        show(c.rows);
        scroll->setBounces(c.bounces);
        scroll->setAlwaysBounceVertical(c.always);
        test::drag(window.get(), {150, 100}, {150, 300}, {}, false);
        const double pulled = scroll->contentOffset().y();
        if (c.stretches) {
            EXPECT_LT(pulled, -20) << c.name << ": the top stretches";
            EXPECT_GT(pulled, -200) << c.name << ": against resistance";
            EXPECT_EQ(button->mapTo(window.get(), QPoint(0, 0)).y(), 120 - int(pulled)) << c.name;
            EXPECT_EQ(offsets.back(), pulled) << c.name << ": observers see the stretch";
        } else {
            EXPECT_EQ(pulled, 0) << c.name;
        }
        test::lift(window.get(), {150, 300});
        ASSERT_TRUE(settles()) << c.name;
        EXPECT_EQ(scroll->contentOffset().y(), 0) << c.name << ": back at the top";
        EXPECT_EQ(button->mapTo(window.get(), QPoint(0, 0)).y(), 120) << c.name;
        offsets.clear();
    }
}

TEST_F(ScrollViewTest, ATapReachesTheButtonUnderItAndADragFromItDoesNot)
{
    show(20);
    test::tap(button);
    EXPECT_EQ(taps, 1) << "a tap on the view itself";
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(150, 150));
    test::processEvents();
    EXPECT_EQ(taps, 2) << "a click through the window";

    test::drag(window.get(), {150, 150}, {150, 60});
    ASSERT_TRUE(settles());
    EXPECT_EQ(taps, 2) << "a drag that began on the button scrolls";
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_GT(scroll->contentOffset().y(), 40);
}

TEST_F(ScrollViewTest, IndicatorsLieThinOverTheContentOnlyWhileItScrolls)
{
    auto indicators = [this] {
        std::vector<QWidget*> shown;
        for (auto* child : scroll->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->width() <= 3 && child->height() > 3)
                shown.push_back(child);
        return shown;
    };
    show(20);
    EXPECT_TRUE(indicators().empty()) << "none at rest";
    test::drag(window.get(), {150, 350}, {150, 200}, {}, false);
    const auto shown = indicators();
    ASSERT_EQ(shown.size(), 1u) << "one while dragging";
    EXPECT_GE(shown.front()->x(), 300 - 8) << "at the right edge";
    for (auto* child : scroll->findChildren<QWidget*>())
        EXPECT_LE(child->width(), 300) << "nothing beside the content";
    EXPECT_EQ(button->width(), 200);
    EXPECT_EQ(scroll->contentView()->width(), 300) << "the content keeps the full width";
    test::lift(window.get(), {150, 200});
    ASSERT_TRUE(settles());
    EXPECT_TRUE(test::runUntil([&] { return indicators().empty(); }, 3000)) << "gone once still";

    test::drag(window.get(), {150, 350}, {150, 200});
    ASSERT_EQ(indicators().size(), 1u) << "lingering after the drag";
    for (auto* band : bands)
        band->setFixedHeight(10);
    EXPECT_TRUE(test::runUntil([&] { return scroll->contentSize().height() == 400; }, 3000));
    EXPECT_TRUE(indicators().empty()) << "none once the content fits";

    show(20);
    scroll->setShowsScrollIndicators(false);
    test::drag(window.get(), {150, 350}, {150, 200}, {}, false);
    EXPECT_GT(scroll->contentOffset().y(), 0);
    EXPECT_TRUE(indicators().empty()) << "none where the screen hides them";
    test::lift(window.get(), {150, 200});
}

// Cards 200 points wide in a row that scrolls sideways by its own drag.
struct Cards : CollectionViewDataSource, CollectionViewDelegate {
    std::vector<IndexPath> selected;
    int numberOfItems(CollectionView&, int) override { return 6; }
    CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& indexPath) override
    {
        return view.dequeueReusableCell<CollectionViewCell>(indexPath);
    }
    std::optional<QSizeF> sizeForItem(CollectionView&, const IndexPath&) override { return QSizeF(200, 150); }
    void didSelectItem(CollectionView&, const IndexPath& indexPath) override { selected.push_back(indexPath); }
};

class ScrollViewWithRowTest : public ScrollViewTest {
protected:
    // The row over the second and third bands, 100 to 250 points down.
    CollectionView* addRow(const std::shared_ptr<Cards>& cards)
    {
        auto layout = std::make_shared<CollectionViewFlowLayout>();
        layout->scrollDirection = CollectionViewFlowLayout::ScrollDirection::horizontal;
        auto* row = new CollectionView(layout, scroll->contentView());
        row->registerCell<CollectionViewCell>();
        row->setDelegate(cards);
        row->setDataSource(cards);
        row->setGeometry(0, 100, 300, 150);
        row->show();
        test::processEvents();
        return row;
    }
    void TearDown() override
    {
        Animation::finishAll();
        ScrollViewTest::TearDown();
    }
};

TEST_F(ScrollViewWithRowTest, ARowThatScrollsSidewaysTakesSidewaysDragsAndLeavesTheRestToThePage)
{
    struct Case {
        const char* name;
        QPoint to;
        test::DragTiming timing;
        bool rowMoves;
        bool pageMoves;
    };
    const std::vector<Case> cases{
        {"sideways", {20, 175}, {}, true, false},
        {"quick sideways swipe", {100, 175}, {.steps = 3, .stepMilliseconds = 5, .holdMilliseconds = 0}, true, false},
        {"upwards", {250, 20}, {}, false, true},
    };
    for (const auto& c : cases) {
        show(20);
        auto cards = std::make_shared<Cards>();
        auto* row = addRow(cards);

        test::drag(window.get(), {250, 175}, c.to, c.timing);
        ASSERT_TRUE(settles()) << c.name;
        Animation::finishAll();
        EXPECT_EQ(row->contentOffset().x() > 0, c.rowMoves) << c.name;
        EXPECT_EQ(scroll->contentOffset().y() > 0, c.pageMoves) << c.name;
        EXPECT_TRUE(cards->selected.empty()) << c.name << ": a drag selects nothing";
        EXPECT_EQ(taps, 0) << c.name;
    }
    show(20);
    auto cards = std::make_shared<Cards>();
    addRow(cards);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(250, 175));
    test::processEvents();
    EXPECT_EQ(cards->selected, (std::vector<IndexPath>{IndexPath{1, 0}})) << "a tap selects";
}

}  // namespace
