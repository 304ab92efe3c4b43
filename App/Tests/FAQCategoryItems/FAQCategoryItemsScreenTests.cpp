// A question category as a member sees it: offscreen on the help tab's stack over fake services,
// its answers' links live and their words chosen and copied.
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/FAQCategoryItems/FAQCategoryItemsNavigator.h"
#include "App/UI/FAQCategoryItems/FAQCategoryItemsViewController.h"
#include "App/UI/FAQCategoryItems/FAQItemCell.h"

#include "PhoneUI/Testing/RecordingURLOpener.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

using namespace app::testing;
using FAQCategoryItemsScreenTests = ScreenFixture;

// Sends each event to the view at point in turn; the left button is the one that changed, and it
// counts as held in every event but a release, as Qt reports after the button comes up.
void mouse(QWidget& view, std::initializer_list<QEvent::Type> types, QPoint point)
{
    for (auto type : types) {
        QMouseEvent event(type, point, view.mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
}

// A press then a release, as the link tap below needs.
void click(QWidget& view, QPoint point)
{
    mouse(view, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}, point);
}

// The label's plain text, or empty when it has no attributed text.
std::string text(const ui::Label& label)
{
    return label.attributedText() ? label.attributedText()->string() : "";
}

TEST_F(FAQCategoryItemsScreenTests, ACategoryShowsItsQuestionsWithLiveLinksInPlainAnswers)
{
    // The first answer starts with a bare web address; the second has markup and a script link,
    // both expected to stay plain text. Each item takes the category code asked for.
    services->faq->onFaqItems = [](const std::string& code) {
        return rx::Observable<std::vector<domain::FAQItem>>::just(
            {{"How do I show my card?",
              "https://example.org/card explains it. Open the Card tab and show the QR side "
              "to the lounge staff.",
              code, 1},
             {"Is <b>this</b> bold?", "No: <a href=\"javascript:alert(1)\">answers</a> are plain text.", code, 2}});
    };
    show(std::make_shared<ui::ViewController>(), app::Tab::help);
    auto navigator = std::make_shared<app::FAQCategoryItemsNavigator>(
        services, domain::FAQCategory("CARD", "Digital membership card", 2));
    push(*navigator);
    ASSERT_EQ(stack().viewControllers().size(), 2u);
    auto* title = find<ui::Label>("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(text(*title), "Digital membership card");
    EXPECT_EQ(title->width(), title->sizeHint().width()) << "the title set after the bar was laid out has its room";
    auto& table =
        std::static_pointer_cast<app::FAQCategoryItemsViewController>(stack().topViewController())->tableView();
    screenshot("faq_category");

    auto* first = dynamic_cast<app::FAQItemCell*>(table.cellForRow({0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first->questionLabel()), "How do I show my card?");
    auto* second = dynamic_cast<app::FAQItemCell*>(table.cellForRow({1, 0}));
    ASSERT_NE(second, nullptr);
    // Nothing in the second answer, neither the markup nor the script link, is detected as data.
    EXPECT_TRUE(second->answerLabel().detectedData().empty());

    // Collects the URLs the app asks to open, for the check below.
    ui::test::RecordingURLOpener opener;
    // (5, 5) falls at the start of the first answer, on the web address.
    click(first->answerLabel(), QPoint(5, 5));
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened().front().toString().toStdString(), "https://example.org/card");

    // An answer's words can be chosen and copied.
    mouse(
        second->answerLabel(),
        {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease},
        QPoint(5, 5));
    // The press, release, double-click, release sequence selects the word under the point: "No",
    // without its colon.
    EXPECT_EQ(second->answerLabel().selectedText(), "No");
    // Ctrl+C copies the selection to the system clipboard.
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&second->answerLabel(), &copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "No");
    screenshot("faq_category_selected");
}

}  // namespace
