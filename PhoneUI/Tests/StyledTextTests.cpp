#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Text/SystemFonts.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"

#include <QFontDatabase>

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

using namespace ui;

namespace {

TextAttributes coloured(const Color& color)
{
    TextAttributes a;
    a.foregroundColor = color;
    return a;
}

TEST(AttributedStringTest, AddingAttributesSplitsAndMergesRuns)
{
    TextAttributes base = coloured(Color::black());
    base.kern = 0.4;
    AttributedString text("Lounge access", base);

    TextAttributes underline;
    underline.underlineStyle = UnderlineStyle::single;
    text.addAttributes(underline, {7, 6});

    ASSERT_EQ(text.runs().size(), 2u);
    TextRange range;
    const TextAttributes tail = text.attributes(9, &range);
    EXPECT_EQ(range, (TextRange{7, 6}));
    EXPECT_EQ(tail.underlineStyle, UnderlineStyle::single);
    EXPECT_EQ(tail.kern, 0.4) << "adding keeps what was there";
    EXPECT_EQ(tail.count(), 3u);
    EXPECT_EQ(text.attributes(0).underlineStyle, std::nullopt);

    // Equal neighbours become one run again.
    text.addAttributes(underline, {0, 7});
    ASSERT_EQ(text.runs().size(), 1u);
    EXPECT_EQ(text.runs().front().range, (TextRange{0, 13}));

    // Ranges past the end are clipped; setAttributes replaces.
    text.setAttributes(coloured(Color::red()), {10, 100});
    EXPECT_EQ(text.attributes(12), coloured(Color::red()));
    EXPECT_EQ(text.attributes(13), TextAttributes{}) << "out of range";
}

TEST(AttributedStringTest, LengthCountsUtf16UnitsAndEmptyTextHasNoRuns)
{
    EXPECT_EQ(AttributedString("Zürich ✈").length(), 8u);
    EXPECT_EQ(AttributedString("😀").length(), 2u);
    const AttributedString empty("", coloured(Color::white()));
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(empty.runs().empty());

    AttributedString joined("ab", coloured(Color::black()));
    joined.append(AttributedString("cd", coloured(Color::red())));
    EXPECT_EQ(joined.string(), "abcd");
    EXPECT_EQ(joined.attributes(3).foregroundColor, Color::red());
}

TEST(ColorTest, OverlayBlendsByTheOverlaysAlphaAndIsOpaque)
{
    const Color primary = Color::fromRGB(0x847128);
    const Color pressed = primary.addingOverlay(Color::black().withAlphaComponent(0.3));
    EXPECT_NEAR(pressed.redComponent() * 255, 92.4, 1e-9);
    EXPECT_NEAR(pressed.greenComponent() * 255, 79.1, 1e-9);
    EXPECT_NEAR(pressed.blueComponent() * 255, 28.0, 1e-9);
    EXPECT_EQ(pressed.alpha(), 1.0);
    EXPECT_EQ(primary.withAlphaComponent(0.2).addingOverlay(Color::clear()), primary);
    EXPECT_EQ(primary.addingOverlay(Color::white()), Color::white());
}

class LabelTest : public test::UITest {};
class SystemFontsTest : public test::UITest {};

TEST_F(SystemFontsTest, TheIndexNamesTheFamilyOfTheFileItListsAndOnlyOfThatVeryFile)
{
    // Qt's font database releases the font index it shares with us when the application ends.
    ASSERT_FALSE(QFontDatabase::families().isEmpty());
    const std::filesystem::path installed = "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf";
    ASSERT_TRUE(std::filesystem::exists(installed));
    EXPECT_EQ(systemFontFamily(installed), QString("Liberation Mono"));

    // The same bytes elsewhere are not what the index read.
    const auto folder = std::filesystem::temp_directory_path() / ("system-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(installed, folder / installed.filename());
    EXPECT_EQ(systemFontFamily(folder / installed.filename()), std::nullopt);
    EXPECT_EQ(systemFontFamily(folder / "Missing.ttf"), std::nullopt);
    std::filesystem::remove_all(folder);
}

TEST_F(LabelTest, LongTextIsCutAtTheTailOnItsLastLine)
{
    Label label;
    label.setText("Terminal 5 lounge with a view of the northern runway");
    label.resize(120, 30);
    EXPECT_TRUE(label.isTruncated());

    label.setNumberOfLines(0);
    label.resize(120, label.heightForWidth(120));
    EXPECT_FALSE(label.isTruncated());
    EXPECT_GT(label.heightForWidth(120), label.sizeHint().height()) << "wraps onto several lines";

    label.setText("Short");
    label.setNumberOfLines(1);
    EXPECT_FALSE(label.isTruncated());
}

TEST_F(LabelTest, AHugeTextIsLaidOutOnlyAsFarAsAScreenCouldShow)
{
    // Laid out whole, texts like these held the main thread for minutes.
    const auto measured = [](std::size_t length, int lines) {
        Label label;
        label.setNumberOfLines(lines);
        label.setText(std::string(length, 'x'));
        return std::pair(label.sizeHint(), label.heightForWidth(300));
    };
    for (const int lines : {1, 0})
        EXPECT_EQ(measured(100'000, lines), measured(200'000, lines)) << lines << " lines: past the cut, length changes nothing";

    Label label;
    label.setText(std::string(100'000, 'x'));
    label.resize(300, 30);
    EXPECT_TRUE(label.isTruncated());
    EXPECT_EQ(label.text()->size(), 100'000u) << "the label keeps the text it was given";
}

TEST_F(LabelTest, ShrinksDownToTheMinimumScaleBeforeCutting)
{
    Label label;
    label.setFont(Font::system(18));
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.8);
    label.setText("Lounges and offers");
    const int natural = label.sizeHint().width();

    label.resize(int(natural * 0.9), 30);
    EXPECT_LT(label.currentFontScale(), 1.0);
    EXPECT_GE(label.currentFontScale(), 0.8);
    EXPECT_FALSE(label.isTruncated());

    label.resize(natural / 2, 30);
    EXPECT_DOUBLE_EQ(label.currentFontScale(), 0.8);
    EXPECT_TRUE(label.isTruncated());
}

TEST_F(LabelTest, LineHeightMultipleAndSpacingSetTheHeight)
{
    const Font font = Font::system(14);
    TextAttributes attributes;
    attributes.font = font;
    ParagraphStyle paragraph;
    paragraph.lineHeightMultiple = 18 / font.lineHeight();
    attributes.paragraphStyle = paragraph;

    Label label;
    label.setNumberOfLines(0);
    label.setAttributedText(AttributedString("one\ntwo\nthree", attributes));
    EXPECT_NEAR(label.heightForWidth(300), 54, 1.0);

    paragraph.lineHeightMultiple = 0;
    paragraph.lineSpacing = 8;
    attributes.paragraphStyle = paragraph;
    label.setAttributedText(AttributedString("one\ntwo", attributes));
    EXPECT_NEAR(label.heightForWidth(300), 2 * font.lineHeight() + 8, 1.0);
}

TEST_F(LabelTest, ButtonShowsTheStatesOwnValueElseTheNormalOne)
{
    Button button;
    const Image normal = Image::filled(Color::fromRGB(0x847128));
    const Image pressed = Image::filled(Color::fromRGB(0x5C4F1C));
    button.setBackgroundImage(normal, ControlState::normal);
    button.setBackgroundImage(pressed, ControlState::highlighted);
    button.setTitle("REDEEM", ControlState::normal);
    button.setTitle("UNAVAILABLE", ControlState::disabled);

    struct Case {
        bool enabled, highlighted, selected;
        std::optional<Image> background;
        std::string title;
    };
    for (const Case& c : {Case{true, false, false, normal, "REDEEM"}, Case{true, true, false, pressed, "REDEEM"},
                          Case{true, false, true, normal, "REDEEM"}, Case{false, false, false, normal, "UNAVAILABLE"}}) {
        button.setEnabled(c.enabled);
        button.setHighlighted(c.highlighted);
        button.setSelected(c.selected);
        EXPECT_EQ(button.currentBackgroundImage(), c.background) << c.title << c.highlighted << c.selected;
        EXPECT_EQ(button.currentTitle(), c.title);
    }

    button.setEnabled(true);
    button.setSelected(false);
    button.resize(120, 44);
    button.show();
    int taps = 0;
    button.addAction(ControlEvent::touchUpInside, [&] { ++taps; });
    test::tap(&button);
    button.tap();
    button.setEnabled(false);
    button.tap();
    EXPECT_EQ(taps, 2) << "a disabled button ignores taps";
    EXPECT_FALSE(button.isHighlighted());
}

} // namespace
