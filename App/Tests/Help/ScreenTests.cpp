// The help tab, the question category screen and the diagnostics screen as a member sees them:
// offscreen in the app's tab bar over fake services, each writing a picture.
#include "App/Shared/UI/Views/ErrorView.h"
#include "App/Tests/Support/ActivityRecorder.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/Diagnostics/DiagnosticsNavigator.h"
#include "App/UI/Diagnostics/DiagnosticsViewController.h"
#include "App/UI/FAQCategoryItems/FAQCategoryItemsNavigator.h"
#include "App/UI/FAQCategoryItems/FAQCategoryItemsViewController.h"
#include "App/UI/FAQCategoryItems/FAQItemCell.h"
#include "App/UI/Help/HelpNavigator.h"
#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactView.h"
#include "App/UI/Help/SegmentViews/ContactUs/ContactUsView.h"
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoryCell.h"

#include "PhoneUI/Testing/RecordingURLOpener.h"
#include "PhoneUI/Views/SegmentedControl.h"

#include "Rx/Subjects/PublishSubject.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

using namespace app::testing;
using Texts = std::vector<std::string>;

// Sends each event type to the widget, in order, at one point with the left button. A release
// reports no buttons held and the other types report the left one held, as Qt expects of the
// button state after each event.
void mouse(QWidget& view, std::initializer_list<QEvent::Type> types, QPoint point)
{
    for (auto type : types) {
        QMouseEvent event(type, point, view.mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
}

// One press and one release, as one click.
void click(QWidget& view, QPoint point)
{
    mouse(view, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}, point);
}

// A label with no attributed text reads as empty, so comparisons never dereference an empty value.
std::string text(const ui::Label& label) { return label.attributedText() ? label.attributedText()->string() : ""; }

// Each test starts with four categories in the FAQ fake. Each update request records its language
// code and ends only when the test completes or fails `update`.
class HelpScreenTests : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        services->faq->categories.onNext({{"GENERAL", "General", 1},
                                          {"CARD", "Digital membership card", 2},
                                          {"OFFERS", "Offers", 3},
                                          {"ACCOUNT", "Account and visits", 4}});
        // The handler reads the `update` member at each call, so once a test assigns a new
        // subject, later refreshes follow that one.
        services->faq->onUpdateFAQs = [this](const domain::Language& language) {
            updates.push_back(language.code());
            return rx::Completable::fromTrusted(update.asObservable());
        };
    }

    std::shared_ptr<app::HelpNavigator> makeNavigator()
    {
        return std::make_shared<app::HelpNavigator>(services, appNavigator, presenter);
    }

    std::shared_ptr<ActivityRecorder> presenter = std::make_shared<ActivityRecorder>();
    rx::PublishSubject<rx::Never> update;
    Texts updates;
};

TEST_F(HelpScreenTests, QuestionCategoriesShowAsDeliveredAndATapOpensOne)
{
    auto navigator = makeNavigator();
    // Shown in the help tab, the navigator's first screen opens on the question segment.
    show(navigator->start(), app::Tab::help);
    auto* table = find<ui::TableView>("FAQCategoriesListTableView");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(rows<app::FAQCategoryCell>(*table, [](auto& cell) { return text(cell.categoryTitleLabel()); }),
              (Texts{"General", "Digital membership card", "Offers", "Account and visits"}));
    // Segment 0, the questions, is chosen at first, with one screen event for it.
    EXPECT_EQ(find<ui::SegmentedControl>("Help segmented control")->selectedSegmentIndex(), 0);
    EXPECT_EQ(analytics.events(), (Texts{"screenView:screen_name=FAQs"}));
    screenshot("help_questions");

    // Row 1 is the second category, CARD; the tap asks the app navigator for that category's
    // screen and leaves no row selected.
    ui::test::tap(table->cellForRow({1, 0}));
    settle();
    EXPECT_EQ(appNavigator->scenes, (Texts{"faqCategories CARD"}));
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
}

// Selecting the help tab refreshes behind the indicator; the contact segment hands the shown
// number and address to the desktop.
TEST_F(HelpScreenTests, TheContactSegmentHandsNumbersAndAddressesToTheDesktop)
{
    auto navigator = makeNavigator();
    show(navigator->start(), app::Tab::help);
    // Selecting the help tab starts one refresh in the current language, "en"; the indicator shows
    // and hides once the subject completes.
    appNavigator->selected.onNext(app::Tab::help);
    settle();
    EXPECT_EQ(updates, (Texts{"en"}));
    update.onCompleted();
    settle();
    EXPECT_EQ(presenter->calls, (Texts{"show", "hide"}));

    // Segment 1 is the contact section; it becomes visible and the question section is hidden.
    find<ui::SegmentedControl>("Help segmented control")->tapSegment(1);
    settle();
    auto* contact = find<app::ContactView>("Contact 2");
    ASSERT_NE(contact, nullptr);
    EXPECT_FALSE(find("Contact Us")->isHidden());
    EXPECT_TRUE(find("FAQ")->isHidden());
    // The blocks are 24 points in from each side and the section scrolls only vertically.
    EXPECT_EQ(contact->width(), find("Contact Us")->width() - 48);
    ASSERT_NE(contact->altPhoneTextView(), nullptr);
    // Only the second block has an alternative number, and its text view detects exactly one item
    // in it.
    EXPECT_EQ(contact->altPhoneTextView()->detectedData().size(), 1u);
    EXPECT_EQ(find<app::ContactView>("Contact 1")->altPhoneTextView(), nullptr);
    screenshot("help_contact");
    // Further down, the second block's alternative number, highlighted from its plus sign.
    find<app::ContactUsView>("Contact Us")->scrollView().setContentOffset(QPointF(0, contact->y()));
    screenshot("help_contact_alternative");

    // The opener records the addresses handed over while it exists; the phone button gives a tel:
    // address and the email button a mailto: address.
    ui::test::RecordingURLOpener opener;
    ui::test::tap(&contact->phoneValueButton());
    ui::test::tap(&contact->emailValueButton());
    settle();
    ASSERT_EQ(opener.opened().size(), 2u);
    EXPECT_EQ(opener.opened()[0].toString().toStdString(), "tel:08000460200");
    EXPECT_EQ(opener.opened()[1].toString().toStdString(), "mailto:lounges@example.com");

    // Where nothing takes the address, a tap does nothing visible.
    opener.setAccepts(false);
    ui::test::tap(&contact->phoneValueButton());
    settle();
    // With the opener refusing, the third tap adds nothing to the list and the test expects
    // nothing else to happen.
    EXPECT_EQ(opener.opened().size(), 2u);
    // Only the two segment screens are reported; the refresh sends no event.
    EXPECT_EQ(analytics.events(), (Texts{"screenView:screen_name=FAQs", "screenView:screen_name=CONTACT US"}));
}

// After a change of language removed the questions, a refresh that cannot read the new ones
// says so in place of an empty list; the next refresh that reads them brings the list back.
TEST_F(HelpScreenTests, AFailedRefreshWithNoQuestionsStoredShowsTheErrorState)
{
    // An empty list is set before the navigator is made, so the screen never has a category to
    // show.
    services->faq->categories.onNext({});
    auto navigator = makeNavigator();
    show(navigator->start(), app::Tab::help);
    // With no categories and no failed refresh, neither the table's rows nor the error view
    // appears.
    EXPECT_EQ(find("FAQErrorView"), nullptr) << "nothing is said before a refresh has failed";
    appNavigator->selected.onNext(app::Tab::help);
    // The refresh fails with serviceFailed; the error view appears and the indicator is still
    // hidden.
    update.onError(std::make_exception_ptr(domain::FAQServiceError(domain::FAQServiceErrorCase::serviceFailed)));
    settle();
    auto* error = find<app::ErrorView>("FAQErrorView");
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(presenter->calls, (Texts{"show", "hide"}));
    screenshot("help_questions_error");

    // The failed subject has ended and can emit nothing more, so the next refresh needs a new one.
    update = rx::PublishSubject<rx::Never>();
    appNavigator->selected.onNext(app::Tab::help);
    // Categories arrive before the refresh completes; after it completes the error view is gone
    // and the one row is shown.
    services->faq->categories.onNext({{"GENERAL", "General", 1}});
    update.onCompleted();
    settle();
    EXPECT_EQ(find("FAQErrorView"), nullptr);
    auto* table = find<ui::TableView>("FAQCategoriesListTableView");
    EXPECT_EQ(rows<app::FAQCategoryCell>(*table, [](auto& cell) { return text(cell.categoryTitleLabel()); }),
              (Texts{"General"}));
}

TEST_F(HelpScreenTests, ACategoryShowsItsQuestionsWithLiveLinksInPlainAnswers)
{
    // Every category code gets the same two questions. The first answer starts with a web address;
    // the second holds markup that must stay plain text.
    services->faq->onFaqItems = [](const std::string& code) {
        return rx::Observable<std::vector<domain::FAQItem>>::just(
            {{"How do I show my card?", "https://example.org/card explains it. Open the Card tab and show the QR side "
                                        "to the lounge staff.",
              code, 1},
             {"Is <b>this</b> bold?", "No: <a href=\"javascript:alert(1)\">answers</a> are plain text.", code, 2}});
    };
    // A bare root in the help tab, so the category screen is pushed as the second of two
    // controllers.
    show(std::make_shared<ui::ViewController>(), app::Tab::help);
    auto navigator = std::make_shared<app::FAQCategoryItemsNavigator>(
        services, domain::FAQCategory("CARD", "Digital membership card", 2));
    push(*navigator);
    ASSERT_EQ(stack().viewControllers().size(), 2u);
    auto* title = find<ui::Label>("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(text(*title), "Digital membership card");
    // The title set after the bar was laid out must still be as wide as its text needs.
    EXPECT_EQ(title->width(), title->sizeHint().width()) << "the title set after the bar was laid out has its room";
    auto& table = std::static_pointer_cast<app::FAQCategoryItemsViewController>(stack().topViewController())->tableView();
    screenshot("faq_category");

    auto* first = dynamic_cast<app::FAQItemCell*>(table.cellForRow({0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first->questionLabel()), "How do I show my card?");
    auto* second = dynamic_cast<app::FAQItemCell*>(table.cellForRow({1, 0}));
    ASSERT_NE(second, nullptr);
    // The markup in the second answer yields no detected link.
    EXPECT_TRUE(second->answerLabel().detectedData().empty());

    ui::test::RecordingURLOpener opener;
    // A click at (5, 5) lands on the address at the start of the first answer and opens it,
    // exactly once.
    click(first->answerLabel(), QPoint(5, 5));
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened().front().toString().toStdString(), "https://example.org/card");

    // An answer's words can be chosen and copied.
    mouse(second->answerLabel(),
          {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
           QEvent::MouseButtonRelease},
          QPoint(5, 5));
    // Press, release, double click and release at (5, 5) select the first word; Ctrl+C then copies
    // it to the clipboard.
    EXPECT_EQ(second->answerLabel().selectedText(), "No");
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&second->answerLabel(), &copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "No");
    screenshot("faq_category_selected");
}

TEST_F(HelpScreenTests, DiagnosticsShowsItsFixedTextAndCloses)
{
    auto& root = show(std::make_shared<ui::ViewController>(), app::Tab::help);
    auto navigator = std::make_shared<app::DiagnosticsNavigator>();
    // The navigator is dropped before presenting, so the screen must show and close without it.
    auto controller = std::static_pointer_cast<app::DiagnosticsViewController>(navigator->start());
    navigator.reset();
    // Presented without animation; present returns true when it takes the controller.
    ASSERT_TRUE(root.present(controller, false));
    settle();
    EXPECT_EQ(controller->statusLabel().text(), "Diagnostic / debug controls");
    // The label sits at y 64 and is centred horizontally to within one point.
    EXPECT_EQ(controller->statusLabel().y(), 64);
    EXPECT_NEAR(controller->statusLabel().geometry().center().x(), controller->view()->width() / 2.0, 1);
    screenshot("diagnostics");

    // Closing dismisses the screen from the root, and the screen sends no analytics.
    ui::test::tap(&controller->closeButton());
    settle();
    EXPECT_EQ(root.presentedViewController(), nullptr);
    EXPECT_TRUE(analytics.events().empty());
}

}  // namespace
