// The carousel's cell, its settling layout and the list view.
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListCell.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewLayout.h"

#include "App/Tests/Support/ViewTesting.h"

#include "Rx/Subjects/PublishSubject.h"

#include <gtest/gtest.h>

namespace VT = app::UIColor::VT;

namespace {
// An item whose pictures the test sends.
class TestItem final : public app::HorizontalListItemViewModelType {
public:
    TestItem(std::string title, std::optional<std::string> subtitle)
        : title_(std::move(title)), subtitle_(std::move(subtitle)),
          style_(subtitle_ ? app::HorizontalCellStyle::subTitled : app::HorizontalCellStyle::regular),
          action_([this](const rx::Unit&) {
              ++runs;
              return rx::Observable<rx::Unit>::just(rx::Unit{});
          })
    {
    }
    std::string title() const override { return title_; }
    std::optional<std::string> subtitle() const override { return subtitle_; }
    rx::Observable<foundation::Data> imageData() const override { return pictures.asObservable(); }
    rx::Action<rx::Unit, rx::Unit> action() const override { return action_; }
    const rx::Variable<app::HorizontalCellStyle>& cellStyle() const override { return style_; }

    rx::PublishSubject<foundation::Data> pictures;
    int runs = 0;

private:
    std::string title_;
    std::optional<std::string> subtitle_;
    rx::Variable<app::HorizontalCellStyle> style_;
    rx::Action<rx::Unit, rx::Unit> action_;
};

const foundation::Data& picture() { return *app::NSDataAsset::VT::loungePlaceholderImageData(); }
}  // namespace

TEST(HorizontalListCellTests, PictureOverTitleAndSubtitleBands)
{
    EXPECT_EQ(app::HorizontalListCell::readableContentHeight(), 83);
    struct Case {
        std::optional<std::string> subtitle;
        int subtitleHeight;  // at most the 40-point band
    };
    const std::string longSubtitle = "Terminal 5, airside, after security, near gate B32; open daily from five in the "
                                     "morning until the last departure";
    for (const Case& c : {Case{std::nullopt, 0}, Case{std::string("Terminal 5"), 18}, Case{longSubtitle, 40}}) {
        app::HorizontalListCell cell;
        cell.setViewModel(std::make_shared<TestItem>("Aspire Lounge", c.subtitle));
        app::testing::layOut(cell, QSize(300, 251));
        EXPECT_EQ(cell.imageView().geometry(), QRect(0, 0, 300, 168));
        EXPECT_EQ(cell.titleLabel().geometry(), QRect(0, 184, 284, 27));
        EXPECT_EQ(cell.subTitleLabel().geometry(), QRect(0, 211, 284, c.subtitleHeight));
        EXPECT_EQ(cell.titleLabel().attributedText(), app::styled("Aspire Lounge", app::TextType::titleRegular));
        if (c.subtitle) {
            EXPECT_EQ(cell.subTitleLabel().attributedText(),
                      app::styled(*c.subtitle, app::TextType::bodySmall, VT::primaryText().withAlphaComponent(0.8)));
        } else {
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
    EXPECT_EQ(cell.selectionOverlay().geometry(), cell.imageView().geometry());
    EXPECT_EQ(cell.selectionOverlay().backgroundColor(), ui::Color::black().withAlphaComponent(0.1));
    cell.setHighlighted(false);
    EXPECT_TRUE(cell.selectionOverlay().isHidden());
}

TEST(HorizontalListCellTests, PicturesFollowTheModelUntilReuse)
{
    app::HorizontalListCell cell;
    auto item = std::make_shared<TestItem>("Aspire Lounge", std::nullopt);
    cell.setViewModel(item);
    item->pictures.onNext(foundation::Data::fromString("not a picture"));
    EXPECT_FALSE(cell.imageView().image());
    item->pictures.onNext(picture());
    ASSERT_TRUE(cell.imageView().image());
    EXPECT_EQ(cell.imageView().image()->size(), QSizeF(640, 360));

    cell.prepareForReuse();
    EXPECT_FALSE(cell.imageView().image());
    EXPECT_FALSE(cell.titleLabel().attributedText());
    item->pictures.onNext(picture());  // late, for the previous model
    EXPECT_FALSE(cell.imageView().image());

    auto next = std::make_shared<TestItem>("Club Lounge", std::nullopt);
    cell.setViewModel(next);
    next->pictures.onNext(picture());
    EXPECT_TRUE(cell.imageView().image());
}

namespace {
// A row of 300-point items after 24-point insets in a 375-point collection view.
class Row final : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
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
    EXPECT_EQ(layout->targetContentOffset(QPointF(155, 3), QPointF(9, 0)), QPointF(155, 3));  // not attached

    ui::CollectionView view(layout);
    auto row = std::make_shared<Row>();
    view.registerCell<ui::CollectionViewCell>();
    view.setDataSource(row);
    view.setDelegate(row);
    app::testing::layOut(view, QSize(375, 251));
    view.layoutIfNeeded();
    struct Case {
        double proposed;
        double rest;
    };
    for (const Case& c : {Case{400, 310}, Case{0, 0}, Case{155, 0}, Case{950, 930}}) {
        for (double velocity : {-3.0, 0.0, 5.0})
            EXPECT_EQ(layout->targetContentOffset(QPointF(c.proposed, 0), QPointF(velocity, 0)), QPointF(c.rest, 0))
                << c.proposed;
    }
}
