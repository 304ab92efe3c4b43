// Addresses found in text, and the text view that draws them as links and opens them.
#include "PhoneUI/Testing/RecordingURLOpener.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Text/DataDetector.h"
#include "PhoneUI/Views/DataDetectingTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using ui::DataDetectorType;
using Found = std::vector<ui::DetectedData>;

struct DetectionCase {
    const char* text;
    DataDetectorType types;
    Found found;
};

TEST(DataDetector, FindsOnlyWhatTheOpenerWouldHandOn)
{
    const auto both = DataDetectorType::link | DataDetectorType::phoneNumber;
    const DetectionCase cases[] = {
        {"See https://example.org/terms.", DataDetectorType::link, {{{4, 25}, "https://example.org/terms"}}},
        {"(https://example.org/a?b=1), then", DataDetectorType::link, {{{1, 25}, "https://example.org/a?b=1"}}},
        {"HTTPS://Example.org", DataDetectorType::link, {{{0, 19}, "HTTPS://Example.org"}}},
        {"plain http://example.org stays text", DataDetectorType::link, {}},
        {"javascript:alert(1) file:///etc/passwd mailto:a@b.org", DataDetectorType::link, {}},
        {"<a href=\"https://evil.example\">x</a>", DataDetectorType::link, {{{9, 20}, "https://evil.example"}}},
        {"xhttps://example.org", DataDetectorType::link, {}},
        {"Call +44 20 7946 0000 now", DataDetectorType::phoneNumber, {{{5, 16}, "tel:+442079460000"}}},
        {"Ring (020) 7946-0000.", DataDetectorType::phoneNumber, {{{6, 14}, "tel:02079460000"}}},
        {"Open 05:00 - 23:00, code 12345", DataDetectorType::phoneNumber, {}},
        {"Ref AB1234567", DataDetectorType::phoneNumber, {}},
        {"+44 20 7946 0000 in https://example.org/2079460000",
         both,
         {{{0, 16}, "tel:+442079460000"}, {{20, 30}, "https://example.org/2079460000"}}},
        {"Call +44 20 7946 0000", DataDetectorType::link, {}},
        {"https://example.org", DataDetectorType::none, {}},
        // Numbers a person would not dial: dates and times, amounts and decimals.
        {"From 2024-06-01 10:00 to 01.06.2025, or 6/1/2024", DataDetectorType::phoneNumber, {}},
        {"12.345.678 members, 1.234.567 visits, pi 3.14159265", DataDetectorType::phoneNumber, {}},
        {"On 2024-06-01 call +44 20 7946 0000", DataDetectorType::phoneNumber, {{{19, 16}, "tel:+442079460000"}}},
        // Version numbers: a part of five digits or more, or of one digit after the first, is no
        // part of a number dialled; a leading one is.
        {"Windows 10.0.19045.3803, app 4.12.0.1234567, 20.12345.6789", DataDetectorType::phoneNumber, {}},
        {"Ring 030.1234.5678", DataDetectorType::phoneNumber, {{{5, 13}, "tel:03012345678"}}},
        {"Ring 1.800.555.0100", DataDetectorType::phoneNumber, {{{5, 14}, "tel:18005550100"}}},
        {"Ring 212.555.0100 or 01.23.45.67.89",
         DataDetectorType::phoneNumber,
         {{{5, 12}, "tel:2125550100"}, {{21, 14}, "tel:0123456789"}}},
        // A user name before the host opens, and is shown, without it.
        {"Log in at https://www.veltora.example@evil.example/login now",
         DataDetectorType::link,
         {{{10, 46}, "https://evil.example/login", "https://evil.example/login"}}},
        {"https://www.veltora.example:pass@evil.example",
         DataDetectorType::link,
         {{{0, 45}, "https://evil.example", "https://evil.example"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::detectData(c.text, c.types), c.found) << c.text;
}

TEST(DataDetector, RangesCountUtf16Units)
{
    EXPECT_EQ(ui::detectData("\xF0\x9F\x8C\x8D https://example.org", DataDetectorType::link),
              (Found{{{3, 19}, "https://example.org"}}));
}

class DataDetectingTextViewTest : public ui::test::UITest { };

// A text with links detected, laid out at `width` and shown.
void show(ui::DataDetectingTextView& view, const char* text, int width)
{
    view.setDataDetectorTypes(DataDetectorType::link);
    view.setAttributedText(ui::AttributedString(text));
    view.resize(width, view.heightForWidth(width));
    view.show();
    ui::test::processEvents();
}

void click(QWidget& view, QPoint point)
{
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, view.mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
}

void mouse(QWidget& view, QEvent::Type type, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, view.mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, modifiers);
    QApplication::sendEvent(&view, &event);
}

void key(QWidget& view, QKeySequence::StandardKey standard)
{
    const QKeyCombination combination = QKeySequence(standard)[0];
    QKeyEvent event(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    QApplication::sendEvent(&view, &event);
}

TEST_F(DataDetectingTextViewTest, AWordIsChosenByDoubleClickExtendedByDragOrShiftClickAndCopied)
{
    ui::test::RecordingURLOpener opener;
    ui::DataDetectingTextView view;
    show(view, "Bring your card https://example.org/help to the desk", 600);
    const int y = view.height() / 2;

    mouse(view, QEvent::MouseButtonPress, QPoint(4, y));
    mouse(view, QEvent::MouseButtonDblClick, QPoint(4, y));
    mouse(view, QEvent::MouseButtonRelease, QPoint(4, y));
    EXPECT_EQ(view.selectedText(), "Bring");
    key(view, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Bring");

    mouse(view, QEvent::MouseButtonPress, QPoint(view.width() - 2, y), Qt::ShiftModifier);
    mouse(view, QEvent::MouseButtonRelease, QPoint(view.width() - 2, y), Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText(), "Bring your card https://example.org/help to the desk");
    EXPECT_TRUE(opener.opened().empty()) << "extending over a link does not open it";

    mouse(view, QEvent::MouseButtonPress, QPoint(4, y));
    mouse(view, QEvent::MouseButtonDblClick, QPoint(4, y));
    mouse(view, QEvent::MouseMove, QPoint(view.width() / 5, y));
    mouse(view, QEvent::MouseButtonRelease, QPoint(view.width() / 5, y));
    const std::string dragged = view.selectedText();
    EXPECT_TRUE(dragged.starts_with("Bring your")) << dragged;

    mouse(view, QEvent::MouseButtonPress, QPoint(4, y));
    mouse(view, QEvent::MouseButtonRelease, QPoint(4, y));
    EXPECT_EQ(view.selectedRange(), std::nullopt) << "a plain click ends the selection";
    key(view, QKeySequence::SelectAll);
    EXPECT_EQ(view.selectedRange(), (ui::TextRange{0, 52}));

    view.setSelectable(false);
    EXPECT_EQ(view.selectedRange(), std::nullopt);
    mouse(view, QEvent::MouseButtonPress, QPoint(4, y));
    mouse(view, QEvent::MouseButtonDblClick, QPoint(4, y));
    EXPECT_EQ(view.selectedRange(), std::nullopt);
}

TEST_F(DataDetectingTextViewTest, ATapOnALinkOpensItAndATapBesideItDoesNot)
{
    ui::test::RecordingURLOpener opener;
    ui::DataDetectingTextView view;
    show(view, "https://example.org/help and more words after it", 260);
    ASSERT_GT(view.height(), 20) << "the text wraps onto more lines";

    click(view, QPoint(5, 5));
    click(view, QPoint(255, view.height() - 3));
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened().front().toString().toStdString(), "https://example.org/help");
    EXPECT_EQ(view.addressAt(QPointF(5, 5)), "https://example.org/help");
}

TEST_F(DataDetectingTextViewTest, AnAddressWithAUserNameIsShownAndOpenedWithItsRealHost)
{
    ui::test::RecordingURLOpener opener;
    ui::DataDetectingTextView view;
    ui::TextAttributes red;
    red.foregroundColor = ui::Color::red();
    view.setAttributedText(
        ui::AttributedString("https://www.veltora.example@evil.example/login and https://example.org", red));
    view.setDataDetectorTypes(DataDetectorType::link);

    EXPECT_EQ(view.drawnText().string(), "https://evil.example/login and https://example.org");
    EXPECT_EQ(view.drawnText().attributes(0).foregroundColor, view.tintColor()) << "still a link";
    EXPECT_EQ(view.drawnText().attributes(27).foregroundColor, ui::Color::red()) << "the text keeps its style";
    EXPECT_EQ(view.detectedData(), (Found{{{0, 26}, "https://evil.example/login", "https://evil.example/login"},
                                          {{31, 19}, "https://example.org"}}));
    view.selectAll();
    EXPECT_EQ(view.selectedText(), view.drawnText().string());

    view.resize(600, view.heightForWidth(600));
    view.show();
    ui::test::processEvents();
    click(view, QPoint(5, view.height() / 2));
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened().front().toString().toStdString(), "https://evil.example/login");
}

TEST_F(DataDetectingTextViewTest, LinksTakeTheTintUnlessTheLinkAttributesAreEmpty)
{
    ui::DataDetectingTextView view;
    view.setTintColor(ui::Color::fromRGB(0x007DBA));
    view.setDataDetectorTypes(DataDetectorType::phoneNumber);
    view.setAttributedText(ui::AttributedString("Abroad +1 212 555 0100"));
    EXPECT_EQ(view.detectedData(), (Found{{{7, 15}, "tel:+12125550100"}}));
    EXPECT_EQ(view.drawnText().attributes(0).foregroundColor, std::nullopt);
    EXPECT_EQ(view.drawnText().attributes(7).foregroundColor, ui::Color::fromRGB(0x007DBA));

    view.setLinkTextAttributes({});
    EXPECT_EQ(view.drawnText(), ui::AttributedString("Abroad +1 212 555 0100"));
    view.setAttributedText(std::nullopt);
    EXPECT_TRUE(view.detectedData().empty());
}

}  // namespace
