// The help tab as a member sees it: offscreen in the app's tab bar over fake services, each state
// writing a picture.
#include "App/Shared/UI/Views/ErrorView.h"
#include "App/Tests/Support/ActivityRecorder.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/Help/HelpNavigator.h"
#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactView.h"
#include "App/UI/Help/SegmentViews/ContactUs/ContactUsView.h"
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoryCell.h"

#include "PhoneUI/Testing/RecordingURLOpener.h"
#include "PhoneUI/Views/SegmentedControl.h"

#include "Rx/Subjects/PublishSubject.h"

namespace {

using namespace app::testing;
using Texts = std::vector<std::string>;

std::string text(const ui::Label& label)
{
    return label.attributedText() ? label.attributedText()->string() : "";
}

class HelpScreenTests : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        services->faq->categories.onNext({{"GENERAL", "General", 1},
                                          {"CARD", "Digital membership card", 2},
                                          {"OFFERS", "Offers", 3},
                                          {"ACCOUNT", "Account and visits", 4}});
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
    show(navigator->start(), app::Tab::help);
    auto* table = find<ui::TableView>("FAQCategoriesListTableView");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(rows<app::FAQCategoryCell>(*table, [](auto& cell) { return text(cell.categoryTitleLabel()); }),
              (Texts{"General", "Digital membership card", "Offers", "Account and visits"}));
    EXPECT_EQ(find<ui::SegmentedControl>("Help segmented control")->selectedSegmentIndex(), 0);
    EXPECT_EQ(analytics.events(), (Texts{"screenView:screen_name=FAQs"}));
    screenshot("help_questions");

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
    appNavigator->selected.onNext(app::Tab::help);
    settle();
    EXPECT_EQ(updates, (Texts{"en"}));
    update.onCompleted();
    settle();
    EXPECT_EQ(presenter->calls, (Texts{"show", "hide"}));

    find<ui::SegmentedControl>("Help segmented control")->tapSegment(1);
    settle();
    auto* contact = find<app::ContactView>("Contact 2");
    ASSERT_NE(contact, nullptr);
    EXPECT_FALSE(find("Contact Us")->isHidden());
    EXPECT_TRUE(find("FAQ")->isHidden());
    // The blocks are 24 points in from each side and the section scrolls only vertically.
    EXPECT_EQ(contact->width(), find("Contact Us")->width() - 48);
    ASSERT_NE(contact->altPhoneTextView(), nullptr);
    EXPECT_EQ(contact->altPhoneTextView()->detectedData().size(), 1u);
    EXPECT_EQ(find<app::ContactView>("Contact 1")->altPhoneTextView(), nullptr);
    screenshot("help_contact");
    // Further down, the second block's alternative number, highlighted from its plus sign.
    find<app::ContactUsView>("Contact Us")->scrollView().setContentOffset(QPointF(0, contact->y()));
    screenshot("help_contact_alternative");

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
    EXPECT_EQ(opener.opened().size(), 2u);
    EXPECT_EQ(analytics.events(), (Texts{"screenView:screen_name=FAQs", "screenView:screen_name=CONTACT US"}));
}

// After a change of language removed the questions, a refresh that cannot read the new ones
// says so in place of an empty list; the next refresh that reads them brings the list back.
TEST_F(HelpScreenTests, AFailedRefreshWithNoQuestionsStoredShowsTheErrorState)
{
    services->faq->categories.onNext({});
    auto navigator = makeNavigator();
    show(navigator->start(), app::Tab::help);
    EXPECT_EQ(find("FAQErrorView"), nullptr) << "nothing is said before a refresh has failed";
    appNavigator->selected.onNext(app::Tab::help);
    update.onError(std::make_exception_ptr(domain::FAQServiceError(domain::FAQServiceErrorCase::serviceFailed)));
    settle();
    auto* error = find<app::ErrorView>("FAQErrorView");
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(presenter->calls, (Texts{"show", "hide"}));
    screenshot("help_questions_error");

    update = rx::PublishSubject<rx::Never>();
    appNavigator->selected.onNext(app::Tab::help);
    services->faq->categories.onNext({{"GENERAL", "General", 1}});
    update.onCompleted();
    settle();
    EXPECT_EQ(find("FAQErrorView"), nullptr);
    auto* table = find<ui::TableView>("FAQCategoriesListTableView");
    EXPECT_EQ(rows<app::FAQCategoryCell>(*table, [](auto& cell) { return text(cell.categoryTitleLabel()); }),
              (Texts{"General"}));
}

}  // namespace
