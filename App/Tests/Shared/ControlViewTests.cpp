// Error view, icon buttons, search field and the titled paragraph's binding target.
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/Shared/UI/Styles/VTFont.h"
#include "App/Shared/UI/Views/ErrorView.h"
#include "App/Shared/UI/Views/IconButtons.h"
#include "App/Shared/UI/Views/SearchTextFieldView.h"
#include "App/Shared/UI/Views/TitledParagraphView.h"

#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/ViewTesting.h"

#include "Rx/Subjects/PublishSubject.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace VT = app::UIColor::VT;

// A missing picture collapses to 0×0, but the 40-point gap above the text remains.
TEST(ErrorViewTests, PictureCentredAtTheTopAndTextFortyPointsBelow)
{
    const auto image = app::UIImage::named("internet");
    ASSERT_TRUE(image);
    const QSize imageSize = image->size().toSize();
    struct Case {
        std::string imageName;
        QSize shownImage;
    };
    for (const Case& c : {Case{"internet", imageSize}, Case{"noSuchPicture", QSize(0, 0)}}) {
        app::ErrorView view(std::make_shared<app::ErrorViewModel>(c.imageName, "No connection.\nPlease try again."));
        // Laid out at exactly the height the view asks for at 375 wide, so the label gets all the
        // room its text needs.
        app::testing::layOut(view, QSize(375, view.heightForWidth(375)));
        auto* imageView = app::testing::firstDescendant<ui::ImageView>(view);
        auto* label = app::testing::firstDescendant<ui::Label>(view);
        ASSERT_TRUE(imageView && label);
        EXPECT_EQ(imageView->size(), c.shownImage) << c.imageName;
        // Centred means the midpoint is 375 / 2 = 187.5. Half a point of slack covers integer
        // geometry.
        EXPECT_NEAR(imageView->x() + imageView->width() / 2.0, 187.5, 0.5) << c.imageName;
        EXPECT_EQ(imageView->y(), 0);
        // The label starts 40 points below the picture, spans the full width and takes the
        // remaining height.
        EXPECT_EQ(label->geometry(), QRect(0, c.shownImage.height() + 40, 375, view.height() - c.shownImage.height() - 40));
        EXPECT_EQ(label->attributedText(), app::styled("No connection.\nPlease try again.", app::TextType::titleRegular,
                                                       VT::secondaryText(), ui::TextAlignment::center));
        EXPECT_GT(label->height(), 2 * 18);  // two lines
    }
    app::ErrorView empty(std::make_shared<app::ErrorViewModel>("internet", ""));
    // With empty text the view is only the picture plus the gap, since the label adds no height.
    EXPECT_EQ(empty.heightForWidth(375), imageSize.height() + 40);
}

TEST(IconButtonTests, RightIconButtonSizesFromItsTextAndDimsWhilePressed)
{
    app::RightIconButton button("View all", VT::secondary(), app::UIImage::VT::tintedChevronForward());
    const int textWidth = button.textLabel().width();
    EXPECT_GT(textWidth, 30);
    // 26 is a 2-point gap plus the 24-point icon box, and the button is 24 high.
    EXPECT_EQ(button.sizeHint(), QSize(textWidth + 26, 24));
    EXPECT_EQ(button.tintColor(), VT::secondary());
    const auto attributes = button.textLabel().attributedText()->attributes(0);
    EXPECT_EQ(attributes.baselineOffset, 1.0);
    EXPECT_EQ(attributes.foregroundColor, VT::secondary());
    EXPECT_EQ(attributes.font, app::UIFont::vtFont(app::ProbaPro::regular, 16));

    app::testing::layOut(button, QSize(textWidth + 26, 24));
    // The icon box sits 2 points after the text.
    EXPECT_EQ(button.imageContainerView().geometry(), QRect(textWidth + 2, 0, 24, 24));
    // Centred in the 24×24 box: (24 − 8) / 2 = 8 across, (24 − 14) / 2 = 5 down.
    EXPECT_EQ(button.imageView().geometry(), QRect(8, 5, 8, 14));  // 8 wide, 14 high
    // QRect::right() is inclusive, so the text's right edge is right() + 1.
    EXPECT_EQ(button.textLabel().geometry().right() + 1, textWidth);

    int taps = 0;
    button.addAction(ui::ControlEvent::touchUpInside, [&taps] { ++taps; });
    // Pressing dims the button to 0.3 without a tap. Releasing restores it, and here even a
    // release far outside counts as one tap.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 12));
    EXPECT_DOUBLE_EQ(button.alpha(), 0.3);
    EXPECT_EQ(taps, 0);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(-40, 80));  // lifted outside
    EXPECT_DOUBLE_EQ(button.alpha(), 1);
    EXPECT_EQ(taps, 1);

    // Narrower than its content: the text reaches out past the left edge.
    app::testing::layOut(button, QSize(40, 24));
    EXPECT_LT(button.textLabel().x(), 0);
}

TEST(IconButtonTests, LeftIconButtonCentresItsTextBetweenEqualInsetsAndNeverDims)
{
    app::LeftIconButton button("Add to wallet", VT::dmcInfo(), std::nullopt);
    EXPECT_EQ(button.backgroundColor(), VT::secondary());
    EXPECT_EQ(button.layer().cornerRadius(), 3);
    EXPECT_EQ(button.imageView().tintColor(), ui::Color::white());
    const auto paragraph = button.textLabel().attributedText()->attributes(0).paragraphStyle;
    ASSERT_TRUE(paragraph);
    EXPECT_EQ(paragraph->alignment, ui::TextAlignment::center);

    app::testing::layOut(button, QSize(300, 48));
    // The icon box is 16 from the left and (48 − 24) / 2 = 12 from the top, and keeps its place
    // with no image.
    EXPECT_EQ(button.imageContainerView().geometry(), QRect(16, 12, 24, 24));  // empty, still there
    // The text starts at 16 + 24 + 8 = 48 with a matching 48 on the right, leaving 300 − 96 wide.
    EXPECT_EQ(button.textLabel().x(), 48);
    EXPECT_EQ(button.textLabel().width(), 300 - 96);

    int taps = 0;
    button.addAction(ui::ControlEvent::touchUpInside, [&taps] { ++taps; });
    // Pressing leaves the alpha at 1, and each press-and-release counts once.
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(150, 24));
        EXPECT_DOUBLE_EQ(button.alpha(), 1);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(150, 24));
    }
    EXPECT_EQ(taps, 2);

    // Too wide for the room between the insets: shrunk, at most to 0.8.
    app::LeftIconButton crowded("A rather long call to action title", VT::dmcInfo(), std::nullopt);
    app::testing::layOut(crowded, QSize(200, 48));
    EXPECT_LT(crowded.textLabel().currentFontScale(), 1);
    EXPECT_GE(crowded.textLabel().currentFontScale(), 0.8);
}

TEST(SearchTextFieldViewTests, PlaceholderUnderlineAndReturnKey)
{
    app::testing::AppTables tables;
    app::SearchTextFieldView view;
    ui::TextField& field = view.textField();
    EXPECT_FALSE(field.autocorrects());
    EXPECT_EQ(field.returnKeyType(), ui::TextField::ReturnKeyType::done);
    EXPECT_EQ(field.clearButtonMode(), ui::TextField::ClearButtonMode::always);

    const auto& placeholder = field.attributedPlaceholder();
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->string(), "Search airport, city or code");
    const auto attributes = placeholder->attributes(0);
    // Exactly three attributes: colour, font and paragraph style.
    EXPECT_EQ(attributes.count(), 3u);
    EXPECT_EQ(attributes.foregroundColor, VT::primaryText().withAlphaComponent(0.54));
    const auto textFont = app::UIFont::vtFont(app::ProbaPro::medium, 24);
    const auto placeholderFont = app::UIFont::vtFont(app::ProbaPro::regular, 14);
    ASSERT_TRUE(textFont && placeholderFont);
    EXPECT_EQ(attributes.font, placeholderFont);
    const double lt = textFont->lineHeight();
    const double lp = placeholderFont->lineHeight();
    // The multiple sets the placeholder's line height to the mean of both fonts' line heights. For
    // example, lt = 30 and lp = 18 give 24, a multiple of 24 / 18 ≈ 1.33.
    EXPECT_DOUBLE_EQ(attributes.paragraphStyle->lineHeightMultiple * lp, lt - (lt - lp) / 2);

    app::testing::layOut(view, QSize(327, 60));
    const QRect fieldFrame = field.geometry();
    // The underline is 1 high and 2 points below the field's bottom edge. bottom() + 1 is that
    // edge, since QRect::right() and bottom() are inclusive.
    EXPECT_EQ(view.searchUnderlineView().geometry(), QRect(0, fieldFrame.bottom() + 1 + 2, 327, 1));
    const ui::Color empty = VT::dividerLineColor().withAlphaComponent(0.2);
    EXPECT_EQ(view.searchUnderlineView().backgroundColor(), empty);

    // The window is activated first so the field can actually take focus.
    view.activateWindow();
    EXPECT_TRUE(view.becomeFirstResponder());
    EXPECT_TRUE(field.isFirstResponder());
    // Any typed text turns the underline to the secondary colour, and deleting back to empty
    // restores the faded grey.
    QTest::keyClicks(field.lineEdit(), "l");
    EXPECT_EQ(view.searchUnderlineView().backgroundColor(), VT::secondary());
    QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(view.searchUnderlineView().backgroundColor(), empty);

    // Pressing return gives up focus. Afterwards the view can become first responder and resign
    // again directly.
    field.pressReturn();
    EXPECT_FALSE(field.isFirstResponder());
    EXPECT_TRUE(view.becomeFirstResponder());
    EXPECT_TRUE(view.resignFirstResponder());
    EXPECT_FALSE(field.isFirstResponder());
}

TEST(TitledParagraphViewTests, BindingTargetAssignsEachViewModelWhileTheViewLives)
{
    rx::PublishSubject<std::shared_ptr<const app::TitledParagraphViewModelType>> models;
    // Created with new and deleted by hand, so the binder is shown to hold no ownership of the
    // view.
    auto* view = new app::TitledParagraphView(std::string("visit.reference"));
    auto binding = models.asObservable().bind(app::viewModelBinder(view));
    auto model = std::make_shared<app::TitledParagraphViewModel>("Reference", std::string("VT-2291"));
    models.onNext(model);
    EXPECT_EQ(view->viewModel(), model);
    // A null model is assigned as well, clearing the view's model.
    models.onNext(nullptr);
    EXPECT_EQ(view->viewModel(), nullptr);
    delete view;
    models.onNext(model);  // the view is gone: nothing happens
    // Disposing after the view is gone must still be harmless.
    binding.dispose();
}
