/*
 * Tests the TextType styling helpers. styled, underlineStyled and lineHeightStyle each turn a
 * string and a TextType into an optional attributed text whose single run covers the whole string.
 * Each returns nothing when the style's font face is not registered. Face registration is
 * process-wide state in FontRegistry::shared(), so the fixture that removes faces must restore the
 * full set, or later tests would find fonts missing. The last test renders every style in a Label
 * and counts non-white pixels to show that glyphs are really drawn.
 */
#include "App/Shared/UI/Styles/FontRegistry.h"
#include "App/Shared/UI/Styles/TextType.h"

#include "PhoneUI/Views/Label.h"

#include <QImage>

#include <gtest/gtest.h>

using app::TextType;
namespace VT = app::UIColor::VT;

TEST(TextStyleTests, BodySmallCarriesFiveAttributesOverTheWholeText)
{
    const auto text = app::styled("abc", TextType::bodySmall);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->runs().size(), 1u);
    EXPECT_EQ(text->runs()[0].range, (ui::TextRange{0, 3}));
    const ui::TextAttributes& attributes = text->runs()[0].attributes;
    // The five are the attributes checked below: font, foreground colour, paragraph style, kern
    // and baseline offset.
    EXPECT_EQ(attributes.count(), 5u);
    ASSERT_TRUE(attributes.font);
    EXPECT_EQ(attributes.font, app::UIFont::vtFont(app::ProbaPro::regular, 14));
    EXPECT_EQ(attributes.foregroundColor, VT::primaryText());
    ASSERT_TRUE(attributes.paragraphStyle);
    EXPECT_EQ(attributes.paragraphStyle->alignment, ui::TextAlignment::left);
    EXPECT_EQ(attributes.paragraphStyle->lineBreakMode, ui::LineBreakMode::byTruncatingTail);
    // The multiple is a target line height divided by the font's own, so here 18 points over the
    // natural line height of the 14-point regular face.
    EXPECT_DOUBLE_EQ(attributes.paragraphStyle->lineHeightMultiple, 18 / attributes.font->lineHeight());
    EXPECT_EQ(attributes.kern, 0.4);
    EXPECT_EQ(attributes.baselineOffset, 0.0);
}

TEST(TextStyleTests, WithoutParagraphStyleAlignmentHasNoEffect)
{
    // The final false leaves out the paragraph style, which brings the attribute count down to
    // four and leaves alignment nowhere to be stored.
    const auto code = app::styled("A7K2", TextType::codeBold, VT::primaryText(), ui::TextAlignment::center, false);
    ASSERT_TRUE(code);
    const ui::TextAttributes& attributes = code->runs()[0].attributes;
    EXPECT_EQ(attributes.count(), 4u);
    EXPECT_FALSE(attributes.paragraphStyle);
    EXPECT_EQ(attributes.font, app::UIFont::vtFont(app::CourierNew::bold, 26));
    EXPECT_EQ(attributes.kern, 0.3);
    // Centre and left alignment give equal texts, because without a paragraph style the alignment
    // argument is dropped.
    EXPECT_EQ(code, app::styled("A7K2", TextType::codeBold, VT::primaryText(), ui::TextAlignment::left, false));
}

TEST(TextStyleTests, UnderlineAndFixedLineSpacing)
{
    const auto empty = app::underlineStyled("", TextType::bodyRegular);
    ASSERT_TRUE(empty);  // an empty text styles to an empty text, not to nothing
    EXPECT_TRUE(empty->empty());
    EXPECT_TRUE(empty->runs().empty());

    const auto underlined = app::underlineStyled("Forgot?", TextType::bodySmall, VT::secondary());
    ASSERT_TRUE(underlined);
    ASSERT_EQ(underlined->runs().size(), 1u);
    EXPECT_EQ(underlined->runs()[0].attributes.underlineStyle, ui::UnderlineStyle::single);
    EXPECT_EQ(underlined->runs()[0].attributes.foregroundColor, VT::secondary());

    // lineHeightStyle sets a fixed lineSpacing of 8 and leaves lineHeightMultiple at 0, instead of
    // the multiple that styled sets.
    const auto spaced = app::lineHeightStyle("two\nlines", TextType::bodyRegular);
    ASSERT_TRUE(spaced);
    const auto& paragraph = spaced->runs()[0].attributes.paragraphStyle;
    ASSERT_TRUE(paragraph);
    EXPECT_EQ(paragraph->lineSpacing, 8);
    EXPECT_EQ(paragraph->lineHeightMultiple, 0);
    EXPECT_EQ(spaced->runs()[0].attributes.count(), 5u);
}

TEST(TextStyleTests, EveryStyleHasItsRegisteredFaceAtItsSize)
{
    // Every TextType value is reached by casting each index below caseCount, so a new case is
    // checked here as long as caseCount counts it.
    for (std::size_t i = 0; i < TextType::caseCount; ++i) {
        const TextType type(static_cast<TextType::Value>(i));
        const auto attributes = type.stylingAttributes();
        ASSERT_TRUE(attributes) << i;
        EXPECT_EQ(attributes->font, app::UIFont::vtFont(type.style().font, type.style().fontSize)) << i;
        EXPECT_EQ(attributes->kern, type.style().kern) << i;
    }
    // Two types can share an identical style record yet stay distinct TextType values, because
    // equality compares the type, not its style.
    EXPECT_EQ(TextType(TextType::note).style(), TextType(TextType::segmentTitle).style());
    EXPECT_NE(TextType(TextType::note), TextType(TextType::segmentTitle));
}

namespace {
class MissingTextFacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing first makes the result independent of faces that earlier tests registered.
        app::FontRegistry::shared().unregisterAll();
        // Only the code face's directory: every text face is missing.
        app::registerApplicationFonts({app::defaultFontDirectories().back()});
    }
    void TearDown() override
    {
        app::FontRegistry::shared().unregisterAll();
        // Registering from the default directories again means tests that run after this fixture
        // see every face.
        app::registerApplicationFonts();
    }
};
}  // namespace

TEST_F(MissingTextFacesTest, OnlyTheCodeStyleStillYieldsText)
{
    for (std::size_t i = 0; i < TextType::caseCount; ++i) {
        const TextType type(static_cast<TextType::Value>(i));
        // Only codeBold's face is in the registered directory, so every other type must give
        // nullopt from all three helpers.
        const bool expected = type == TextType::codeBold;
        EXPECT_EQ(app::styled("abc", type).has_value(), expected) << i;
        EXPECT_EQ(app::underlineStyled("abc", type).has_value(), expected) << i;
        EXPECT_EQ(app::lineHeightStyle("abc", type).has_value(), expected) << i;
    }
}

TEST(TextStyleRenderTests, EveryStyleDrawsVisibleText)
{
    for (std::size_t i = 0; i < TextType::caseCount; ++i) {
        const TextType type(static_cast<TextType::Value>(i));
        ui::Label label;
        label.setBackgroundColor(ui::Color::white());
        label.setAttributedText(app::styled("Lounge 7 · Gate B", type));
        // Sizing to the hint gives an image only as large as the text needs, and an empty size
        // would mean the label measured nothing to draw.
        label.resize(label.sizeHint());
        ASSERT_FALSE(label.size().isEmpty()) << i;
        const QImage image = label.grab().toImage();
        const QRgb background = qRgb(255, 255, 255);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixel(x, y) != background;
        }
        // More than 40 pixels must differ from white, so a style that lays out but leaves only a
        // few stray pixels still fails.
        EXPECT_GT(inked, 40) << "style " << i << " drew nothing";
    }
}
