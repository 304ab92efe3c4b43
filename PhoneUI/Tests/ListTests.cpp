/*
 * Drives table views and collection views through their public calls, scrolls, clicks and drags,
 * and checks cell reuse, lazy measuring of rows and headers, selection, reloads and item layout.
 * Rows is both data source and delegate of each TableViewTest table and counts what the table asks
 * it for. Carousel plays the same part for collection views, and SettlingLayout decides where a
 * drag comes to rest. ListBindingTest gives its table no data source and lets the reactive list
 * bindings fill it from subjects, checking that each emission replaces, diffs or fades rows and
 * that disposing stops it. Every fixture finishes pending animations in TearDown.
 */
#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/Lists/CollectionView.h"
#include "PhoneUI/Lists/TableHeaderView.h"
#include "PhoneUI/Lists/TableView.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/Label.h"

#include <QBoxLayout>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <memory>

namespace {

using ui::IndexPath;

// A cell that is as high as its data source last said, whatever the width. reuses counts how often
// the table recycled it, and prepareForReuse sets row back to -1 so a recycled cell does not keep
// its old row until cellForRow writes the new one.
class NumberCell : public ui::TableViewCell {
public:
    int row = -1;
    int reuses = 0;
    double height = 44;
    void prepareForReuse() override
    {
        ui::TableViewCell::prepareForReuse();
        ++reuses;
        row = -1;
    }
    double heightForWidth(double) const override { return height; }
};

// Rows of sections, each row as high as its table says; headers of 30.
struct Rows : ui::TableViewDataSource, ui::TableViewDelegate {
    // One section of 10000 rows unless a test replaces it; the vector's size is the section count
    // and each element is that section's row count.
    std::vector<int> counts{10000};
    // Called from cellForRow each time a cell is handed out, so the height lives on the cell, and
    // heightForWidth reports it back.
    std::function<double(const IndexPath&)> heightOf = [](const IndexPath&) { return 44.0; };
    bool headers = false;
    // asked counts cellForRow calls and headersAsked counts header views made, so tests can see
    // how much work a reload or a scroll costs.
    int asked = 0;
    int headersAsked = 0;
    std::vector<IndexPath> selected;

    int numberOfSections(ui::TableView&) override { return static_cast<int>(counts.size()); }
    int numberOfRows(ui::TableView&, int section) override { return counts[section]; }
    ui::TableViewCell* cellForRow(ui::TableView& table, const IndexPath& indexPath) override
    {
        ++asked;
        // The table may hand back a recycled NumberCell here, which is why row and height are both
        // written on every call.
        auto* cell = table.dequeueReusableCell<NumberCell>(indexPath);
        cell->row = indexPath.row;
        cell->height = heightOf(indexPath);
        return cell;
    }
    ui::View* viewForHeader(ui::TableView&, int section) override
    {
        if (!headers)
            return nullptr;
        ++headersAsked;
        // A new view on each call. The identifier header<section> is what findView and the
        // ^header\d+$ search in the tests match on.
        auto* header = new ui::View;
        header->setAccessibilityIdentifier("header" + std::to_string(section));
        return header;
    }
    // With headers off this gives -1 and no header space appears: 10000 rows of 44 make content
    // exactly 440000 high.
    double heightForHeader(ui::TableView&, int) override { return headers ? 30 : -1; }
    void didSelectRow(ui::TableView&, const IndexPath& indexPath) override { selected.push_back(indexPath); }
};

// Each test gets a shown 390 x 440 table of NumberCells over one shared Rows; at 44 points a row,
// ten rows fill it exactly.
class TableViewTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        table = std::make_unique<ui::TableView>();
        table->resize(390, 440);
        table->registerCell<NumberCell>();
        // Rows not yet shown count as 44 high; the self-sizing test relies on row 50 keeping this
        // estimate.
        table->setEstimatedRowHeight(44);
        table->setDataSource(rows);
        table->setDelegate(rows);
        table->show();
    }
    void TearDown() override
    {
        // Animations are run to their end while the table still exists, and the table goes before
        // UITest's own teardown.
        ui::Animation::finishAll();
        table.reset();
        UITest::TearDown();
    }
    NumberCell* cell(int row, int section = 0) const
    {
        // The cast holds because NumberCell is the type registered in SetUp. The result is null
        // for a row with no live cell, which tests use to tell shown rows from gone ones.
        return static_cast<NumberCell*>(table->cellForRow(IndexPath{row, section}));
    }
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::unique_ptr<ui::TableView> table;
};

TEST_F(TableViewTest, CellsAreRegisteredAndReusedUnderTheirTypeName)
{
    EXPECT_EQ(ui::reuseIdentifier<NumberCell>(), "NumberCell");
    ASSERT_NE(cell(0), nullptr);
    EXPECT_EQ(cell(0)->reuseIdentifier(), "NumberCell");
    // An offset of 44 * 30 = 1320 puts row 30 at the top edge, so rows 0 to 29 are off screen and
    // their cells are free for reuse.
    table->setContentOffset(QPointF(0, 44 * 30));
    ASSERT_NE(cell(30), nullptr);
    EXPECT_EQ(cell(30)->row, 30);
    // Some cell that showed the top rows now shows row 30, cleared first.
    EXPECT_GT(cell(30)->reuses, 0);
    EXPECT_EQ(cell(0), nullptr);
}

TEST_F(TableViewTest, TenThousandRowsScrollTopToBottomWithOnlyTheVisibleCellsAlive)
{
    rows->asked = 0;
    // Only the ten rows that fit in 440 points are asked for, not all 10000.
    table->reloadData();
    EXPECT_EQ(rows->asked, 10);
    EXPECT_DOUBLE_EQ(table->contentSize().height(), 10000 * 44.0);
    std::size_t most = 0;
    // Steps of 97 points land at varied places inside rows, so partly shown rows at both edges are
    // covered; the bound of 14 allows a few cells beyond the ten that fill the screen.
    for (double y = 0; y <= table->contentSize().height(); y += 97) {
        table->setContentOffset(QPointF(0, y));
        most = std::max(most, table->cellCount());
    }
    EXPECT_LE(most, 14u);
    // The last offset is 440000 - 440 = 439560, which shows rows 9990 to 9999.
    table->setContentOffset(QPointF(0, table->contentSize().height() - table->height()));
    EXPECT_NE(cell(9999), nullptr);
    EXPECT_EQ(cell(0), nullptr);
}

TEST_F(TableViewTest, RowsSizeThemselvesWhenTheyComeOnScreen)
{
    rows->counts = {100};
    // Row r is 20 + r high, so row 3 starts at 20 + 21 + 22 = 63 and is 23 high.
    rows->heightOf = [](const IndexPath& p) { return 20.0 + p.row; };
    table->reloadData();
    // Rows 0..16 fit into 440 points and are measured; row 50 is still an estimate.
    EXPECT_EQ(table->rectForRow(IndexPath{3, 0}), QRectF(0, 20 + 21 + 22, 390, 23));
    // Row 50 lies far below the 440 shown points and is never measured, so it keeps the estimate
    // set in SetUp.
    EXPECT_DOUBLE_EQ(table->rectForRow(IndexPath{50, 0}).height(), 44);
    ASSERT_NE(cell(3), nullptr);
    EXPECT_EQ(cell(3)->geometry(), QRect(0, 63, 390, 23));
}

TEST_F(TableViewTest, SectionHeadersAndTheTableHeaderScrollWithTheRows)
{
    // Two sections, of three rows and two rows, each with a 30-point header from Rows.
    rows->counts = {3, 2};
    rows->headers = true;
    table->resize(390, 300);
    auto* header = new ui::View;
    header->resize(390, 100);
    table->setTableHeaderView(header);
    table->reloadData();

    auto* second = ui::test::findView("header1", table.get());
    ASSERT_NE(second, nullptr);
    // 100 table header, 30 section header, 3 rows of 44.
    EXPECT_EQ(second->geometry(), QRect(0, 100 + 30 + 3 * 44, 390, 30));
    // The second section's first row starts at 100 + 30 + 132 + 30 = 292.
    EXPECT_EQ(table->rectForRow(IndexPath{0, 1}).top(), 100 + 30 + 132 + 30);
    EXPECT_DOUBLE_EQ(table->contentSize().height(), 100 + 2 * 30 + 5 * 44);

    // Scrolling 50 moves the table header to -50 and the second header from 262 to 212, so neither
    // stays pinned.
    table->setContentOffset(QPointF(0, 50));
    EXPECT_EQ(header->geometry().top(), -50);
    EXPECT_EQ(second->geometry().top(), 100 + 30 + 132 - 50);

    // A header that grew is set again: it stays, and the rows move below it.
    header->resize(390, 140);
    // Passing the same view again is how the table takes in its new height: 140 + 60 + 220 = 420.
    table->setTableHeaderView(header);
    EXPECT_EQ(table->tableHeaderView(), header);
    EXPECT_DOUBLE_EQ(table->contentSize().height(), 140 + 2 * 30 + 5 * 44);
}

// A header of one wrapping label: as tall as the label at the table's width.
class LabelHeader final : public ui::TableHeaderView {
public:
    // Zero lines lets the label wrap. The 10-point top and bottom margins are why a fitted header
    // is 20 taller than its label.
    LabelHeader() : label(new ui::Label)
    {
        label->setNumberOfLines(0);
        column().setContentsMargins(0, 10, 0, 10);
        column().addWidget(label);
    }
    ui::Label* label;
};

TEST_F(TableViewTest, AHeaderWhoseTextWrapsMeasuresItselfAgainAndTheRowsMoveBelowIt)
{
    auto* header = new LabelHeader;
    header->label->setText("LHR");
    table->setTableHeaderView(header);
    // fit sizes the header to its content at the table's 390-point width before the first height
    // is read.
    ui::TableHeaderView::fit(*table);
    const int oneLine = header->height();
    EXPECT_EQ(oneLine, 20 + header->label->heightForWidth(390));
    EXPECT_EQ(table->rectForRow(IndexPath{0, 0}).top(), oneLine);

    // Only the text changes; nobody refits the header.
    header->label->setText(std::string(60, 'W') + " " + std::string(60, 'W'));
    // Letting events run gives the header its chance to measure itself again without any call from
    // the test.
    ui::test::processEvents();
    EXPECT_GT(header->height(), oneLine) << "the text wraps";
    EXPECT_EQ(header->height(), header->heightForWidth(390));
    // The row's rect and its live cell both move down by exactly the new header height.
    EXPECT_EQ(table->rectForRow(IndexPath{0, 0}).top(), header->height());
    ASSERT_NE(cell(0), nullptr);
    EXPECT_EQ(cell(0)->geometry().top(), header->height());

    header->label->setText("LHR");
    ui::test::processEvents();
    EXPECT_EQ(header->height(), oneLine) << "and shrinks again";
}

TEST_F(TableViewTest, SectionHeadersWithAHeightLiveOnlyWhileOnScreen)
{
    // 200 sections of ten rows. Each section takes 30 + 10 * 44 = 470 points, so the content is
    // 94000 high.
    rows->counts = std::vector<int>(200, 10);
    rows->headers = true;
    table->reloadData();
    const auto headersAlive = [this] {
        // Counts the header views that still exist under the table, matched by the names Rows
        // gives them.
        return table->findChildren<ui::View*>(QRegularExpression("^header\\d+$")).size();
    };
    // 440 points hold the first header, ten rows of 44 and nothing more.
    EXPECT_EQ(rows->headersAsked, 1);
    EXPECT_EQ(headersAlive(), 1);
    ASSERT_NE(table->headerView(0), nullptr);
    // Section 1's header would start at 470, beyond the 440 shown, so it has not been made.
    EXPECT_EQ(table->headerView(1), nullptr);
    EXPECT_DOUBLE_EQ(table->contentSize().height(), 200 * (30 + 10 * 44.0));

    qsizetype most = 0;
    // Going down in steps of 97 brings each header on screen once. At most two are alive at any
    // step, and each of the 200 is asked for exactly once.
    for (double y = 0; y < table->contentSize().height(); y += 97) {
        table->setContentOffset(QPointF(0, y));
        most = std::max(most, headersAlive());
    }
    EXPECT_LE(most, 2);
    EXPECT_EQ(rows->headersAsked, 200);
    // One that comes back is a new view, placed where its section begins.
    table->setContentOffset(QPointF(0, 470 * 3 - 10));
    EXPECT_EQ(rows->headersAsked, 201);
    ASSERT_NE(table->headerView(3), nullptr);
    EXPECT_EQ(table->headerView(3)->geometry(), QRect(0, 10, 390, 30));
}

TEST_F(TableViewTest, TappingARowSelectsItAndTellsTheDelegateOnce)
{
    std::vector<IndexPath> observed;
    // The observer and the delegate are separate channels, and each must get the selection once.
    table->addSelectionObserver([&](const IndexPath& p) { observed.push_back(p); });
    // y = 44 * 2 + 10 = 98 falls inside row 2, which spans 88 to 132.
    QTest::mouseClick(table.get(), Qt::LeftButton, {}, QPoint(100, 44 * 2 + 10));
    EXPECT_EQ(rows->selected, (std::vector<IndexPath>{IndexPath{2, 0}}));
    EXPECT_EQ(observed, (std::vector<IndexPath>{IndexPath{2, 0}}));
    EXPECT_TRUE(cell(2)->isSelected());
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{2, 0}));

    // Deselecting from code clears both the cell's selected state and the table's selected row.
    table->deselectRow(IndexPath{2, 0}, true);
    EXPECT_FALSE(cell(2)->isSelected());
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
}

TEST_F(TableViewTest, DraggingScrollsAndSelectsNothing)
{
    // Pressing at 300 and moving to 100 drags 200 points upward. The offset must grow by at least
    // that, and the press that began the drag must not count as a tap.
    QTest::mousePress(table.get(), Qt::LeftButton, {}, QPoint(100, 300));
    QTest::mouseMove(table.get(), QPoint(100, 250));
    QTest::mouseMove(table.get(), QPoint(100, 100));
    QTest::mouseRelease(table.get(), Qt::LeftButton, {}, QPoint(100, 100));
    // Any glide after the release is run to its end before the offset is read.
    ui::Animation::finishAll();
    EXPECT_GE(table->contentOffset().y(), 200);
    EXPECT_TRUE(rows->selected.empty());
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
}

TEST_F(TableViewTest, ReloadAsksForTheShownRowsAgainAndFadesInTheNewOnes)
{
    const int before = rows->asked;
    // Reloading a shown row asks the data source for its cell again.
    table->reloadRows({IndexPath{1, 0}});
    EXPECT_GT(rows->asked, before);
    EXPECT_EQ(cell(1)->row, 1);

    // Rows passed to reloadData start fully transparent and fade in; rows not passed keep alpha 1.
    table->reloadData({IndexPath{0, 0}});
    EXPECT_DOUBLE_EQ(cell(0)->alpha(), 0);
    EXPECT_DOUBLE_EQ(cell(1)->alpha(), 1);
    ui::Animation::finishAll();
    EXPECT_DOUBLE_EQ(cell(0)->alpha(), 1);
}

// A horizontal row of 300-point items, inset 24 on each side, resting with
// the nearest item 24 points in.
struct Carousel : ui::CollectionViewDataSource, ui::CollectionViewDelegate {
    // The item count for every section; the grid test sets it to 7.
    int count = 5;
    std::vector<IndexPath> selected;
    int numberOfItems(ui::CollectionView&, int) override { return count; }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const IndexPath& indexPath) override
    {
        return view.dequeueReusableCell<ui::CollectionViewCell>(indexPath);
    }
    // The same 300 x 251 for every item. The grid test sets Carousel only as data source, and its
    // items get the grid's sizes instead.
    std::optional<QSizeF> sizeForItem(ui::CollectionView&, const IndexPath&) override { return QSizeF(300, 251); }
    std::optional<ui::EdgeInsets> insetForSection(ui::CollectionView&, int) override
    {
        return ui::EdgeInsets{0, 24, 0, 24};
    }
    void didSelectItem(ui::CollectionView&, const IndexPath& indexPath) override { selected.push_back(indexPath); }
};

// Shifts the proposed resting offset so that the item whose left edge is nearest to 24 points in
// lands exactly there. For a proposal of 300 it looks at x 300 to 675, finds edges 24, 334 and
// 644, whose distances from 324 are -300, 10 and 320, and returns 300 + 10 = 310.
struct SettlingLayout : ui::CollectionViewFlowLayout {
    QPointF targetContentOffset(QPointF proposed, QPointF) const override
    {
        // 1e300 is larger than any real distance, so the first item found replaces it.
        double best = 1e300;
        for (const auto& item : layoutAttributesForElements(QRectF(proposed.x(), 0, 375, 300))) {
            const double d = item.frame.x() - (proposed.x() + 24);
            if (std::abs(d) < std::abs(best))
                best = d;
        }
        return QPointF(proposed.x() + best, proposed.y());
    }
};

class CollectionViewTest : public ui::test::UITest {
protected:
    // A shown 375 x 251 carousel over `layout`.
    std::unique_ptr<ui::CollectionView> carouselView(std::shared_ptr<ui::CollectionViewFlowLayout> layout)
    {
        // The direction is set on the layout before any view is made over it.
        layout->scrollDirection = ui::CollectionViewFlowLayout::ScrollDirection::horizontal;
        auto view = std::make_unique<ui::CollectionView>(layout);
        view->resize(375, 251);
        view->registerCell<ui::CollectionViewCell>();
        // Delegate and data source are the same Carousel, which the fixture keeps alive through
        // its shared pointer.
        view->setDelegate(carousel);
        view->setDataSource(carousel);
        view->show();
        return view;
    }
    void TearDown() override
    {
        ui::Animation::finishAll();
        UITest::TearDown();
    }
    std::shared_ptr<Carousel> carousel = std::make_shared<Carousel>();
};

TEST_F(CollectionViewTest, HorizontalFlowTakesSizesAndInsetsFromTheDelegate)
{
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    const auto view = carouselView(layout);
    // A 2000-point rect takes in all five items.
    const auto items = layout->layoutAttributesForElements(QRectF(0, 0, 2000, 251));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].frame, QRectF(24, 0, 300, 251));
    // Items sit 310 apart: 300 wide plus a 10-point gap, which no code here sets, after the
    // 24-point inset.
    EXPECT_EQ(items[1].frame, QRectF(334, 0, 300, 251));
    EXPECT_EQ(items[2].frame, QRectF(644, 0, 300, 251));
    // 24 + 1500 + 40 + 24 = 1588, with four gaps between five items.
    EXPECT_DOUBLE_EQ(view->contentSize().width(), 24 + 5 * 300 + 4 * 10 + 24);
    // The 375-point view reaches item 1, which starts at 334, but not item 2 at 644.
    EXPECT_EQ(view->indexPathsForVisibleItems(), (std::vector<IndexPath>{{0, 0}, {1, 0}}));
}

TEST_F(CollectionViewTest, ADragComesToRestWhereTheLayoutSays)
{
    const auto view = carouselView(std::make_shared<SettlingLayout>());
    // Pressing at 350 and ending at 50 makes a 300-point drag; the move is sent twice to the same
    // point before the release.
    QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(350, 100));
    QTest::mouseMove(view.get(), QPoint(50, 100));
    QTest::mouseMove(view.get(), QPoint(50, 100));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(50, 100));
    ui::Animation::finishAll();
    // Dragged 300 points and held still; the item at 334 is nearest to 300 + 24.
    EXPECT_EQ(view->contentOffset(), QPointF(310, 0));
    EXPECT_TRUE(carousel->selected.empty());

    // At offset 310, view x 100 is content x 410, inside item 1 (334 to 634), and a click with no
    // movement selects it.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(carousel->selected, (std::vector<IndexPath>{IndexPath{1, 0}}));
}

TEST_F(CollectionViewTest, GridPutsAFixedNumberOfEqualColumnsInARow)
{
    // Three columns; 76 is checked below as the height of each grid row.
    auto layout = std::make_shared<ui::CollectionViewGridLayout>(3, 76);
    ui::CollectionView view(layout);
    view.resize(300, 400);
    view.registerCell<ui::CollectionViewCell>();
    carousel->count = 7;
    view.setDataSource(carousel);
    view.show();
    const auto items = layout->layoutAttributesForElements(QRectF(0, 0, 300, 1000));
    ASSERT_EQ(items.size(), 7u);
    // 300 points over three columns makes each column 100 wide, so the third item starts at 200.
    EXPECT_NEAR(items[2].frame.x(), 200, 1e-6);
    EXPECT_EQ(items[3].frame.topLeft(), QPointF(0, 76));
    EXPECT_NEAR(items[6].frame.y(), 152, 1e-6);
    // Seven items need three rows of 76, which is 228.
    EXPECT_DOUBLE_EQ(view.contentSize().height(), 3 * 76);
    // All seven fit in the 400-point height, so each has a live cell.
    EXPECT_EQ(view.cellCount(), 7u);
}

} // namespace

#include "PhoneUI/Reactive/ListBindings.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Subjects/PublishSubject.h"

namespace {

// A cell that stores what a binding gives it. updates counts values from a subscription tied to
// the cell's dispose bag.
class TextCell : public ui::TableViewCell {
public:
    std::string text;
    int updates = 0;
};

// The table has a fixed 44-point row height and no data source of its own; each test's binding
// fills it.
class ListBindingTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        table = std::make_unique<ui::TableView>();
        table->resize(390, 440);
        table->setRowHeight(44);
        table->registerCell<TextCell>();
        table->show();
    }
    void TearDown() override
    {
        ui::Animation::finishAll();
        table.reset();
        UITest::TearDown();
    }
    TextCell* cell(int row, int section = 0) const
    {
        return static_cast<TextCell*>(table->cellForRow(IndexPath{row, section}));
    }
    std::vector<std::string> shown(int rows) const
    {
        std::vector<std::string> texts;
        for (int r = 0; r < rows; ++r)
            texts.push_back(cell(r) ? cell(r)->text : "<none>");
        return texts;
    }
    std::unique_ptr<ui::TableView> table;
};

TEST_F(ListBindingTest, EachListReplacesAllRowsUntilDisposed)
{
    rx::PublishSubject<std::vector<std::string>> lists;
    // The binding is kept so it can be disposed by hand midway.
    auto binding = ui::reactive::items<std::string>(
        table.get(), lists.asObservable(), [](ui::TableView& t, int row, const std::string& text) {
            auto* c = t.dequeueReusableCell<TextCell>(IndexPath{row, 0});
            c->text = text;
            return c;
        });
    lists.onNext({"LHR", "LGW", "STN"});
    EXPECT_EQ(shown(4), (std::vector<std::string>{"LHR", "LGW", "STN", "<none>"}));
    // A shorter list drops the rows the longer one had.
    lists.onNext({"ZRH"});
    EXPECT_EQ(shown(2), (std::vector<std::string>{"ZRH", "<none>"}));
    binding.dispose();
    lists.onNext({"DXB", "AUH"});
    // After dispose the later list is ignored, and even a reload finds no rows: the table's rows
    // leave with the binding.
    table->reloadData();
    EXPECT_EQ(shown(1), std::vector<std::string>{"<none>"});
}

TEST_F(ListBindingTest, ReuseEndsTheCellsOwnSubscriptions)
{
    // A BehaviorSubject hands its current value to each new subscriber at once, so every configure
    // counts one update right away.
    rx::BehaviorSubject<int> ticks(0);
    rx::PublishSubject<std::vector<int>> lists;
    rx::DisposeBag bag;
    ui::reactive::items<int>(table.get(), lists.asObservable(),
                             [&](ui::TableView& t, int row, const int&) {
                                 auto* c = t.dequeueReusableCell<TextCell>(IndexPath{row, 0});
                                 c->updates = 0;
                                 // The subscription goes into the cell's own bag. Reuse must empty
                                 // that bag, or the first cell would hold two subscriptions after
                                 // it is recycled.
                                 ticks.asObservable().subscribe([c](int) { ++c->updates; }).disposed(c->disposeBag());
                                 return c;
                             })
        .disposed(bag);
    std::vector<int> rows(100);
    lists.onNext(rows);
    TextCell* first = cell(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->updates, 1);
    // 44 * 50 = 2200 shows rows 50 to 59, so the cells from the top are reused for them.
    table->setContentOffset(QPointF(0, 44 * 50));
    // The cell now shows a row far down, with one subscription: its new one.
    ticks.onNext(1);
    // Reset to 0 on configure, plus 1 from the replayed value and 1 from this tick. A surviving
    // old subscription would make it 3.
    EXPECT_EQ(first->updates, 2);
    int subscribed = 0;
    for (int r = 50; r < 60; ++r)
        subscribed += cell(r) ? cell(r)->updates : 0;
    // Ten shown cells, each with one update on subscribing and one from the tick.
    EXPECT_EQ(subscribed, 2 * 10);
}

TEST_F(ListBindingTest, AnimatedSectionsFadeInOnlyTheRowsThatAreNew)
{
    using Section = ui::reactive::AnimatableSection<std::string>;
    rx::PublishSubject<std::vector<Section>> years;
    rx::DisposeBag bag;
    // Rows are matched between emissions by the key the third argument returns, here the text
    // itself.
    ui::reactive::animatedSections<std::string>(
        table.get(), years.asObservable(), [](const std::string& s) { return s; },
        [](ui::TableView& t, const IndexPath& p, const std::string& text) {
            auto* c = t.dequeueReusableCell<TextCell>(p);
            c->text = text;
            return c;
        })
        .disposed(bag);
    years.onNext({Section{"2026", {"visit a", "visit b"}}});
    EXPECT_DOUBLE_EQ(cell(0)->alpha(), 1);
    // visit c is new and goes first; visit a and visit b keep their identity and move down.
    years.onNext({Section{"2026", {"visit c", "visit a", "visit b"}}});
    EXPECT_EQ(shown(3), (std::vector<std::string>{"visit c", "visit a", "visit b"}));
    // Only the new row starts transparent; the moved ones stay at alpha 1.
    EXPECT_DOUBLE_EQ(cell(0)->alpha(), 0);
    EXPECT_DOUBLE_EQ(cell(1)->alpha(), 1);
    EXPECT_DOUBLE_EQ(cell(2)->alpha(), 1);
    ui::Animation::finishAll();
    EXPECT_DOUBLE_EQ(cell(0)->alpha(), 1);
}

TEST_F(ListBindingTest, AnimatedSectionsKeepTheCellsOfUnchangedRowsAndShowChangedOnesAnew)
{
    // A row is a reference and what is shown for it.
    using Row = std::pair<std::string, std::string>;
    using Section = ui::reactive::AnimatableSection<Row>;
    rx::PublishSubject<std::vector<Section>> years;
    rx::DisposeBag bag;
    std::vector<std::string> asked;
    // The key is the reference, so a row whose shown text changes keeps its key.
    ui::reactive::animatedSections<Row>(
        table.get(), years.asObservable(), [](const Row& row) { return row.first; },
        [&asked](ui::TableView& t, const IndexPath& p, const Row& row) {
            auto* c = t.dequeueReusableCell<TextCell>(p);
            c->text = row.second;
            asked.push_back(row.first);
            return c;
        })
        .disposed(bag);
    years.onNext({Section{"2026", {{"a", "A"}, {"b", "B"}, {"c", "C"}}}});
    TextCell* const a = cell(0);
    TextCell* const c = cell(2);
    // Cleared so that only the next emission's requests are recorded.
    asked.clear();

    years.onNext({Section{"2026", {{"x", "X"}, {"a", "A"}, {"b", "B2"}, {"c", "C"}}}});
    EXPECT_EQ(shown(4), (std::vector<std::string>{"X", "A", "B2", "C"}));
    EXPECT_EQ(asked, (std::vector<std::string>{"x", "b"})) << "only the new and the changed rows are asked for";
    // The very same cell objects now show a and c, one row lower.
    EXPECT_EQ(cell(1), a);
    EXPECT_EQ(cell(3), c);
    EXPECT_DOUBLE_EQ(cell(0)->alpha(), 0);
    // Row b changed its text and was asked for again, yet it does not fade: only x, which is new,
    // starts at 0.
    EXPECT_DOUBLE_EQ(cell(2)->alpha(), 1);

    // References that repeat match nothing: every such row is shown anew, and nothing breaks.
    asked.clear();
    // a appears twice, and c appears in both sections.
    years.onNext({Section{"2026", {{"a", "A"}, {"a", "A"}, {"c", "C"}}}, Section{"2025", {{"c", "C"}}}});
    EXPECT_EQ(shown(3), (std::vector<std::string>{"A", "A", "C"}));
    EXPECT_EQ(cell(0, 1)->text, "C");
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "a", "c"}));
    int onScreen = 0;
    for (auto* child : table->findChildren<QWidget*>())
        onScreen += dynamic_cast<TextCell*>(child) && child->isVisible() ? 1 : 0;
    // Four rows are shown, three in 2026 and one in 2025, so exactly four TextCells may be
    // visible; a stale cell from the previous layout would raise the count.
    EXPECT_EQ(onScreen, 4) << "no cell is left behind on screen";
}

TEST_F(ListBindingTest, ATappedRowIsDeselectedAndHandsOverTheElementItShows)
{
    rx::PublishSubject<std::vector<std::string>> lists;
    std::vector<std::string> tapped;
    // rows adds to items a handler that receives the element of a tapped row.
    auto binding = ui::reactive::rows<std::string>(
        table.get(), lists.asObservable(),
        [](ui::TableView& t, int row, const std::string& text) {
            auto* c = t.dequeueReusableCell<TextCell>(IndexPath{row, 0});
            c->text = text;
            return c;
        },
        [&tapped](const std::string& text) { tapped.push_back(text); });
    lists.onNext({"LHR", "LGW", "STN"});
    ASSERT_NE(cell(1), nullptr);
    ui::test::tap(cell(1));
    EXPECT_EQ(tapped, std::vector<std::string>{"LGW"});
    // The binding deselects the row after handing over its element.
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    lists.onNext({"ZRH", "GVA"});
    // Same row index after a new list: the handler gets GVA, looked up in the current list.
    ui::test::tap(cell(1));
    EXPECT_EQ(tapped, (std::vector<std::string>{"LGW", "GVA"})) << "the row's element now";

    binding.dispose();
    ASSERT_NE(cell(0), nullptr);
    // Disposing stops only the binding; the cell remains, so the tap reaches the table but no
    // handler.
    ui::test::tap(cell(0));
    EXPECT_EQ(tapped.size(), 2u) << "nothing once disposed";
}

TEST_F(ListBindingTest, SelectionOffsetAndTapStreamsFollowTheViewAndEndWithIt)
{
    rx::PublishSubject<std::vector<int>> lists;
    rx::DisposeBag bag;
    ui::reactive::items<int>(table.get(), lists.asObservable(), [](ui::TableView& t, int row, const int&) {
        return t.dequeueReusableCell<TextCell>(IndexPath{row, 0});
    }).disposed(bag);
    lists.onNext(std::vector<int>(30));

    std::vector<IndexPath> selected;
    std::vector<QPointF> offsets;
    int taps = 0;
    bool offsetsEnded = false;
    ui::reactive::itemSelected(table.get()).subscribe([&](const IndexPath& p) { selected.push_back(p); }).disposed(bag);
    // The offset stream sends the current offset first, then each change, and completes when the
    // table goes.
    ui::reactive::currentContentOffset(table.get())
        .subscribe([&](QPointF p) { offsets.push_back(p); }, [](std::exception_ptr) {}, [&] { offsetsEnded = true; })
        .disposed(bag);
    auto* header = new ui::View;
    header->resize(390, 60);
    table->setTableHeaderView(header);
    // Kept out of the bag so it can be disposed on its own below.
    rx::Disposable tapping = ui::reactive::tapGesture(header).subscribe([&](rx::Unit) { ++taps; });

    // The 60-point header plus row 0 of 44 puts y = 114 in row 1, which spans 104 to 148.
    QTest::mouseClick(table.get(), Qt::LeftButton, {}, QPoint(100, 60 + 44 + 10));
    table->setContentOffset(QPointF(0, 100));
    EXPECT_EQ(selected, (std::vector<IndexPath>{IndexPath{1, 0}}));
    EXPECT_EQ(offsets, (std::vector<QPointF>{QPointF(0, 0), QPointF(0, 100)}));
    ui::test::tap(header);
    EXPECT_EQ(taps, 1);
    tapping.dispose();
    ui::test::tap(header);
    EXPECT_EQ(taps, 1);

    // The table is destroyed while the bag still holds the subscription, so completion must come
    // from the view and not from disposal.
    table.reset();
    EXPECT_TRUE(offsetsEnded);
}

} // namespace

namespace {

using ListDeathTest = TableViewTest;

// Named as a death test, so googletest runs it ahead of other suites. Each expectation must abort
// with a message containing the given text.
TEST_F(ListDeathTest, DequeuingACellOfAnotherTypeStopsTheProgram)
{
    class OtherCell : public ui::TableViewCell {};
    // NumberCell's identifier now makes an OtherCell, so asking for that identifier as a
    // NumberCell cannot succeed.
    table->registerCell(ui::reuseIdentifier<NumberCell>(), [] { return new OtherCell; });
    table->reloadData();
    EXPECT_DEATH(table->dequeueReusableCell<NumberCell>(IndexPath{0, 0}), "not of that type");
    // An identifier that nobody registered aborts, and the message names it.
    EXPECT_DEATH(table->dequeueReusableCell("Unregistered", IndexPath{0, 0}), "Unregistered");
}

} // namespace
