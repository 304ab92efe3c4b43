/*
 * Lays out the app's simple views at fixed sizes and checks their frames, colours and text
 * styling: the separator line, the bordered message, the titled paragraph and the bulleted list.
 * Each test builds a view, gives it content, lays it out through layOut, usually at a height taken
 * from the view's own sizing, and compares frames with values worked out from margins and insets.
 */
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/Shared/UI/Views/BorderedMessageView.h"
#include "App/Shared/UI/Views/MultipleBulletedLabel.h"
#include "App/Shared/UI/Views/SeperatorView.h"
#include "App/Shared/UI/Views/TitledParagraphView.h"

#include "App/Tests/Support/ViewTesting.h"

#include <gtest/gtest.h>

namespace VT = app::UIColor::VT;

TEST(SeperatorViewTests, LineIsOnePointHighAndInsetByItsMargin)
{
    // The margin insets the line on both sides: at 375 wide with margin 16, the line runs from x
    // 16 with width 375 - 32 = 343.
    for (const auto& [margin, expected] : {std::pair{0.0, QRect(0, 0, 375, 1)}, {16.0, QRect(16, 0, 343, 1)}}) {
        app::SeperatorView separator(margin);
        app::testing::layOut(separator, QSize(375, separator.sizeHint().height()));
        EXPECT_EQ(separator.height(), 1);
        EXPECT_EQ(separator.lineView().geometry(), expected) << margin;
        EXPECT_EQ(separator.lineView().backgroundColor(), VT::dividerLineColor().withAlphaComponent(0.2));
    }
}

TEST(BorderedMessageViewTests, BorderAndInsetFollowTheArguments)
{
    // When the arguments are absent, the defaults apply: the secondary colour and an inset of 8.
    struct Case {
        std::optional<std::pair<ui::Color, double>> arguments;
        ui::Color border;
        int inset;
    };
    // With inset 12 at width 300, the label should sit at (12, 12) with width 276.
    for (const Case& c : {Case{std::nullopt, VT::secondary(), 8}, Case{std::pair{VT::error(), 12.0}, VT::error(), 12}}) {
        auto view = c.arguments ? std::make_unique<app::BorderedMessageView>(c.arguments->first, c.arguments->second)
                                : std::make_unique<app::BorderedMessageView>();
        view->setAttributedText(app::styled("Your session has expired. Please sign in again.", app::TextType::bodyRegular));
        // Laying out at exactly the height the view asks for lets the label fill it less the inset
        // on each side.
        const int height = view->heightForWidth(300);
        app::testing::layOut(*view, QSize(300, height));
        EXPECT_EQ(view->layer().borderWidth(), 1);
        EXPECT_EQ(view->layer().borderColor(), c.border);
        EXPECT_EQ(view->backgroundColor(), VT::appBackground());
        EXPECT_EQ(view->label().geometry(), QRect(c.inset, c.inset, 300 - 2 * c.inset, height - 2 * c.inset));
        EXPECT_EQ(view->label().numberOfLines(), 0);
        EXPECT_GT(height, 2 * c.inset + 20);  // the text wraps onto two lines at this width
    }
    app::BorderedMessageView view;
    view.setAttributedText(app::styled("x", app::TextType::bodyRegular));
    EXPECT_EQ(view.attributedText(), view.label().attributedText());
    // Clearing reaches the view's own attributedText as well.
    view.setAttributedText(std::nullopt);
    EXPECT_FALSE(view.attributedText());
}

TEST(TitledParagraphViewTests, StylesTitleAndParagraphAndClearsThem)
{
    // The given string becomes the accessibility identifier; an absent one becomes empty, as the
    // anonymous view below shows.
    app::TitledParagraphView view(std::string("profile.email"));
    EXPECT_EQ(view.accessibilityIdentifier(), "profile.email");
    // The labels are found by their object names, which the view sets.
    auto* title = view.findChild<ui::Label*>("titledParagraphView.titleLabel");
    auto* paragraph = view.findChild<ui::Label*>("titledParagraphView.paragraphLabel");
    ASSERT_TRUE(title && paragraph);
    EXPECT_EQ(title->numberOfLines(), 1);
    EXPECT_EQ(paragraph->numberOfLines(), 0);

    view.setViewModel(std::make_shared<app::TitledParagraphViewModel>("E-mail", "ada@example.org"));
    ASSERT_TRUE(title->attributedText() && paragraph->attributedText());
    EXPECT_EQ(title->attributedText()->string(), "E-mail");
    // Only the paragraph label's text carries a paragraph style.
    EXPECT_EQ(title->attributedText()->runs()[0].attributes.foregroundColor, VT::propertyTitleText());
    EXPECT_FALSE(title->attributedText()->runs()[0].attributes.paragraphStyle);
    EXPECT_TRUE(paragraph->attributedText()->runs()[0].attributes.paragraphStyle);
    app::testing::layOut(view, QSize(300, view.heightForWidth(300)));
    // The paragraph starts 4 points below the title and ends flush with the view's bottom.
    EXPECT_EQ(paragraph->y(), title->height() + 4);
    EXPECT_EQ(paragraph->geometry().bottom(), view.rect().bottom());

    // An absent paragraph clears only the paragraph label.
    view.setViewModel(std::make_shared<app::TitledParagraphViewModel>("Telephone", std::nullopt));
    EXPECT_EQ(title->attributedText()->string(), "Telephone");
    EXPECT_FALSE(paragraph->attributedText());

    // A null model clears both labels.
    view.setViewModel(nullptr);
    EXPECT_FALSE(title->attributedText());
    EXPECT_FALSE(paragraph->attributedText());

    app::TitledParagraphView anonymous(std::nullopt);
    EXPECT_EQ(anonymous.accessibilityIdentifier(), "");
}

TEST(BulletedLabelTests, EachAssignmentReplacesTheRows)
{
    const auto attributes = app::TextType(app::TextType::bodyRegular).stylingAttributes();
    app::MultipleBulletedLabel view(attributes);
    EXPECT_FALSE(view.texts());
    EXPECT_TRUE(view.rows().empty());

    const std::string longText = "Children under 12 must be accompanied by an adult at all times while in the lounge.";
    // Three rows, including one with an empty text, to check how empty rows are sized.
    view.setTexts(std::vector<std::string>{"No smoking", longText, ""});
    app::testing::layOut(view, QSize(300, view.heightForWidth(300)));
    auto rows = view.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->textLabel().attributedText()->string(), "No smoking");
    EXPECT_EQ(rows[1]->textLabel().attributedText()->string(), longText);
    int y = 0;
    // Rows are stacked with no gap, so their heights sum to the view's height. Each bullet sits at
    // x 8 and each text at x 32.
    for (app::BulletedLabel* row : rows) {
        EXPECT_EQ(row->y(), y);  // no space between rows
        EXPECT_EQ(row->bulletPoint().x(), 8);
        EXPECT_EQ(row->textLabel().x(), 32);
        EXPECT_EQ(row->bulletPoint().y(), 0);
        EXPECT_EQ(row->bulletPoint().attributedText()->string(), "\u2022");
        EXPECT_EQ(row->bulletPoint().attributedText()->runs()[0].attributes, *attributes);
        y += row->height();
    }
    EXPECT_EQ(y, view.height());
    // The long text wraps, so its row is at least about twice the height of a one-line row.
    EXPECT_GT(rows[1]->height(), 2 * rows[0]->height() - 2);  // wrapped
    EXPECT_EQ(rows[2]->height(), 0);                            // an empty text: the bullet adds nothing

    view.setTexts(std::vector<std::string>{"Only this"});
    ASSERT_EQ(view.rows().size(), 1u);
    EXPECT_EQ(view.rows()[0]->textLabel().attributedText()->string(), "Only this");

    view.setTexts(std::nullopt);
    EXPECT_FALSE(view.texts());
    EXPECT_EQ(view.rows().size(), 1u);  // absent keeps what is shown

    // An empty list, unlike an absent one, removes every row.
    view.setTexts(std::vector<std::string>{});
    EXPECT_TRUE(view.rows().empty());
}
