// The carousel's cell, its settling layout and the list view.
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListCell.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListView.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewLayout.h"

#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/CarouselModels.h"
#include "App/Tests/Support/ViewTesting.h"

#include "PhoneUI/Testing/UITest.h"
#include "Rx/Subjects/PublishSubject.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace VT = app::UIColor::VT;

namespace {
// Dereferences the asset's optional, so the placeholder asset must be present.
const foundation::Data& picture() { return *app::NSDataAsset::VT::loungePlaceholderImageData(); }
}  // namespace

TEST(HorizontalListCellTests, PictureOverTitleAndSubtitleBands)
{
    // 83 points of text sit under the picture: a 300-point cell with a 168-point picture gives the
    // 251-point height.
    EXPECT_EQ(app::HorizontalListCell::readableContentHeight(), 83);
    struct Case {
        std::optional<std::string> subtitle;
        int subtitleHeight;  // at most the 40-point band
    };
    const std::string longSubtitle = "Terminal 5, airside, after security, near gate B32; open daily from five in the "
                                     "morning until the last departure";
    // The subtitle band is empty with no subtitle, 18 points for one line, and capped at 40 for
    // text that wraps further.
    for (const Case& c : {Case{std::nullopt, 0}, Case{std::string("Terminal 5"), 18}, Case{longSubtitle, 40}}) {
        app::HorizontalListCell cell;
        cell.setViewModel(std::make_shared<app::testing::TestCarouselItem>("Aspire Lounge", c.subtitle));
        app::testing::layOut(cell, QSize(300, 251));
        EXPECT_EQ(cell.imageView().geometry(), QRect(0, 0, 300, 168));
        // The title starts 16 points below the picture and, like the subtitle, stops 16 points
        // short of the cell's right edge.
        EXPECT_EQ(cell.titleLabel().geometry(), QRect(0, 184, 284, 27));
        EXPECT_EQ(cell.subTitleLabel().geometry(), QRect(0, 211, 284, c.subtitleHeight));
        EXPECT_EQ(cell.titleLabel().attributedText(), app::styled("Aspire Lounge", app::TextType::titleRegular));
        if (c.subtitle) {
            EXPECT_EQ(cell.subTitleLabel().attributedText(),
                      app::styled(*c.subtitle, app::TextType::bodySmall, VT::primaryText().withAlphaComponent(0.8)));
        } else {
            // With no subtitle the label gets no attributed text at all.
            EXPECT_FALSE(cell.subTitleLabel().attributedText());
        }
        EXPECT_EQ(cell.subTitleLabel().numberOfLines(), 0);
        EXPECT_EQ(cell.imageView().contentMode(), ui::ContentMode::scaleAspectFill);
    }
}

TEST(HorizontalListCellTests, OverlayCoversThePictureOnlyWhilePressed)
{
    app::HorizontalListCell cell;
    app::testing::layOut(cell, QSize(300, 251));
    EXPECT_TRUE(cell.selectionOverlay().isHidden());
    cell.setHighlighted(true);
    EXPECT_FALSE(cell.selectionOverlay().isHidden());
    // The overlay covers only the picture's frame, not the text bands.
    EXPECT_EQ(cell.selectionOverlay().geometry(), cell.imageView().geometry());
    EXPECT_EQ(cell.selectionOverlay().backgroundColor(), ui::Color::black().withAlphaComponent(0.1));
    cell.setHighlighted(false);
    EXPECT_TRUE(cell.selectionOverlay().isHidden());
}

TEST(HorizontalListCellTests, PicturesFollowTheModelUntilReuse)
{
    app::HorizontalListCell cell;
    auto item = std::make_shared<app::testing::TestCarouselItem>("Aspire Lounge", std::nullopt);
    cell.setViewModel(item);
    item->pictures.onNext(foundation::Data::fromString("not a picture"));
    // Data that does not decode gives no image rather than an error.
    EXPECT_FALSE(cell.imageView().image());
    item->pictures.onNext(picture());
    ASSERT_TRUE(cell.imageView().image());
    EXPECT_EQ(cell.imageView().image()->size(), QSizeF(640, 360));

    // Reuse clears the picture and the title and detaches the cell from its model, so late
    // emissions from that model are ignored.
    cell.prepareForReuse();
    EXPECT_FALSE(cell.imageView().image());
    EXPECT_FALSE(cell.titleLabel().attributedText());
    item->pictures.onNext(picture());  // late, for the previous model
    EXPECT_FALSE(cell.imageView().image());

    auto next = std::make_shared<app::testing::TestCarouselItem>("Club Lounge", std::nullopt);
    cell.setViewModel(next);
    next->pictures.onNext(picture());
    EXPECT_TRUE(cell.imageView().image());
}

namespace {
// A row of 300-point items after 24-point insets in a 375-point collection view.
class Row final : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    // Eight 300 by 251 items with 24-point side insets; the same object serves as data source and
    // delegate.
    int numberOfItems(ui::CollectionView&, int) override { return 8; }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override
    {
        return view.dequeueReusableCell<ui::CollectionViewCell>(indexPath);
    }
    std::optional<QSizeF> sizeForItem(ui::CollectionView&, const ui::IndexPath&) override { return QSizeF(300, 251); }
    std::optional<ui::EdgeInsets> insetForSection(ui::CollectionView&, int) override
    {
        return ui::EdgeInsets{0, 24, 0, 24};
    }
};
}  // namespace

TEST(HorizontalListLayoutTests, RowRestsWithTheNearestItemAtTheMarginWhateverTheVelocity)
{
    auto layout = std::make_shared<app::HorizontalListViewLayout>();
    layout->scrollDirection = ui::CollectionViewFlowLayout::ScrollDirection::horizontal;
    // Before the layout is attached to a collection view, the proposed offset comes back
    // unchanged.
    EXPECT_EQ(layout->targetContentOffset(QPointF(155, 3), QPointF(9, 0)), QPointF(155, 3));  // not attached

    ui::CollectionView view(layout);
    auto row = std::make_shared<Row>();
    view.registerCell<ui::CollectionViewCell>();
    view.setDataSource(row);
    view.setDelegate(row);
    app::testing::layOut(view, QSize(375, 251));
    // Item frames must exist before targetContentOffset can find the nearest one.
    view.layoutIfNeeded();
    struct Case {
        double proposed;
        double rest;
    };
    // Velocity never changes the result; 950 rests with the item at 954 at the margin, giving 930.
    for (const Case& c : {Case{400, 310}, Case{0, 0}, Case{155, 0}, Case{950, 930}}) {
        for (double velocity : {-3.0, 0.0, 5.0})
            EXPECT_EQ(layout->targetContentOffset(QPointF(c.proposed, 0), QPointF(velocity, 0)), QPointF(c.rest, 0))
                << c.proposed;
    }
}

namespace {
// The list view in a 375-point-wide host, as the lounges-and-offers screen places it.
struct Shown {
    // Members are built in declaration order, so tables and the model exist before the view that
    // reads the model.
    Shown(app::HorizontalListViewDisplayMode mode, float widthRatio)
        : model(std::make_shared<app::testing::TestCarousel>(mode, widthRatio)), view(new app::HorizontalListView(model))
    {
        host.addSubview(view);
        view->bindToViewModel();
        layOut();
    }
    void layOut()
    {
        app::testing::settle();
        // The height is taken from heightForWidth(375) before the host is laid out.
        view->setGeometry(0, 0, 375, view->heightForWidth(375));
        app::testing::layOut(host, QSize(375, 700));
        view->collectionView().layoutIfNeeded();
    }
    QRectF itemFrame(int item)
    {
        auto* cell = view->collectionView().cellForItem(ui::IndexPath{item, 0});
        // Cell geometry is in visible coordinates; adding the content offset gives the item's
        // place in the content, and a cell that is not on screen gives an empty rect.
        return cell ? QRectF(cell->geometry()).translated(view->collectionView().contentOffset()) : QRectF();
    }

    app::testing::AppTables tables;
    std::shared_ptr<app::testing::TestCarousel> model;
    ui::View host;
    app::HorizontalListView* view;
};

app::HorizontalListItems makeItems(int count)
{
    app::HorizontalListItems items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::make_shared<app::testing::TestCarouselItem>("Lounge " + std::to_string(i), std::string("Terminal 5")));
    return items;
}
}  // namespace

TEST(HorizontalListViewTests, RowSizesFollowTheDisplayMode)
{
    struct Case {
        app::HorizontalListViewDisplayMode mode;
        float widthRatio;
        QRect collection;  // the 251.75 and 266.9375 of the layout, on whole points
        QSizeF item;
        double firstItemX;
    };
    const Case cases[] = {
        {app::HorizontalListViewDisplayMode::multiple, 0.8f, QRect(0, 0, 375, 252), QSizeF(300.0000045, 251), 24},
        {app::HorizontalListViewDisplayMode::single, 1.0f, QRect(24, 0, 327, 267), QSizeF(327, 266), 0},
    };
    for (const Case& c : cases) {
        Shown shown(c.mode, c.widthRatio);
        shown.model->titles.onNext("Lounges");
        shown.model->items.onNext(makeItems(3));
        shown.layOut();
        ui::CollectionView& collection = shown.view->collectionView();
        // The row starts 32 points above the title's top, plus the title's height, plus a 34-point
        // gap.
        const int top = 32 + shown.view->titleLabel().height() + 34;
        EXPECT_EQ(collection.geometry(), c.collection.translated(0, top)) << int(c.mode);
        EXPECT_EQ(shown.view->height(), top + c.collection.height());
        const QRectF first = shown.itemFrame(0);
        EXPECT_NEAR(first.width(), c.item.width(), 1) << int(c.mode);
        EXPECT_EQ(first.height(), c.item.height());
        EXPECT_NEAR(first.x(), c.firstItemX, 0.5);
        EXPECT_EQ(shown.view->titleLabel().attributedText(), app::styled("Lounges", app::TextType::headingRegular));
        EXPECT_EQ(shown.view->titleLabel().accessibilityIdentifier(), "horizontalListTitle");
    }
}

TEST(HorizontalListViewTests, ChangingTheModeMovesTheRowAndResizesItsItems)
{
    Shown shown(app::HorizontalListViewDisplayMode::multiple, 0.8f);
    shown.model->items.onNext(makeItems(3));
    shown.layOut();
    EXPECT_EQ(shown.view->collectionView().x(), 0);

    // Switching to single moves the row 24 points in and narrows it to 327, while the items keep
    // the 0.8 ratio.
    shown.model->setMode(app::HorizontalListViewDisplayMode::single);
    shown.view->collectionView().layoutIfNeeded();
    EXPECT_EQ(shown.view->collectionView().x(), 24);
    EXPECT_EQ(shown.view->collectionView().width(), 327);
    EXPECT_NEAR(shown.itemFrame(0).x(), 0, 0.5);  // no section insets
    EXPECT_NEAR(shown.itemFrame(0).width(), 327 * 0.8, 1);

    // A ratio change alone resizes the items at the next pass; the row keeps the height it took.
    const int height = shown.view->collectionView().height();
    shown.model->setWidthRatio(1.0f);
    // Without invalidating the layout, the new ratio would not reach the item sizes.
    shown.view->collectionView().invalidateLayout();
    shown.view->collectionView().layoutIfNeeded();
    EXPECT_NEAR(shown.itemFrame(0).width(), 327, 1);
    EXPECT_EQ(shown.view->collectionView().height(), height);
}

TEST(HorizontalListViewTests, TapsRunTheItemsCommandAndTheViewAllCommand)
{
    Shown shown(app::HorizontalListViewDisplayMode::multiple, 0.8f);
    const auto items = makeItems(3);
    shown.model->titles.onNext("Offers");
    shown.model->items.onNext(items);
    shown.layOut();

    auto* cell = shown.view->collectionView().cellForItem(ui::IndexPath{0, 0});
    ASSERT_TRUE(cell);
    ui::test::tap(cell);
    EXPECT_EQ(std::static_pointer_cast<app::testing::TestCarouselItem>(items[0])->runs, 1);
    EXPECT_EQ(std::static_pointer_cast<app::testing::TestCarouselItem>(items[1])->runs, 0);
    // Tapping runs only the tapped item's command and leaves no selected item.
    EXPECT_FALSE(shown.view->collectionView().indexPathForSelectedItem());

    ui::test::tap(&shown.view->viewAllButton());
    EXPECT_EQ(shown.model->viewAllRuns, 1);

    // Hidden, the control keeps its place: the title still ends 8 points before it.
    shown.model->hidden.onNext(true);
    app::testing::settle();
    EXPECT_TRUE(shown.view->viewAllButton().isHidden());
    // right() + 1 is the title's exclusive right edge.
    EXPECT_LE(shown.view->titleLabel().geometry().right() + 1 + 8, shown.view->viewAllButton().x());

    // An empty list: the title and an empty row of the computed height.
    shown.model->items.onNext({});
    shown.layOut();
    EXPECT_EQ(shown.view->collectionView().cellForItem(ui::IndexPath{0, 0}), nullptr);
    // An empty row keeps the 252-point height.
    EXPECT_EQ(shown.view->collectionView().height(), 252);
}

TEST(HorizontalListViewTests, FailingTitleAndVisibilityStreamsLeaveAnEmptyTitleAndTheControlShown)
{
    Shown shown(app::HorizontalListViewDisplayMode::multiple, 0.8f);
    shown.model->titles.onNext("Lounges");
    shown.model->hidden.onNext(true);
    const auto failure = std::make_exception_ptr(std::runtime_error("stream failed"));
    // After both streams fail, the title is an empty attributed string and the control is shown
    // again.
    shown.model->titles.onError(failure);
    shown.model->hidden.onError(failure);
    app::testing::settle();
    ASSERT_TRUE(shown.view->titleLabel().attributedText());
    EXPECT_TRUE(shown.view->titleLabel().attributedText()->empty());
    EXPECT_FALSE(shown.view->viewAllButton().isHidden());
}
