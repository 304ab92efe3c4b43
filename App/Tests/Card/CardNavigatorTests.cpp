// The card navigator: what it builds, the close button only for a card presented on its own, the
// wallet alert, the card look of the activity view, and addresses leaving only through the app's
// opener.
#include "App/Shared/Extensions/Localized.h"
#include "App/Tests/Support/ActivityRecorder.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/Card/CardNavigator.h"
#include "App/UI/Card/CardViewController.h"

#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Testing/RecordingURLOpener.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

using namespace app::testing;

class CardNavigatorTests : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // Runs pending deferred deletions, so views left over from earlier tests' screens cannot
        // be found by name here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::shared_ptr<app::CardNavigator> navigator(bool modally)
    {
        // The last argument says whether the card is presented on its own. Every navigator shares
        // the one activity recorder.
        return std::make_shared<app::CardNavigator>(services, appNavigator, activity, modally);
    }
    std::vector<std::string> opened() const
    {
        std::vector<std::string> urls;
        // Turns the opener's record into plain strings so that a whole list can be compared.
        for (const auto& url : opener.opened())
            urls.push_back(url.toString().toStdString());
        return urls;
    }

    std::shared_ptr<ActivityRecorder> activity = std::make_shared<ActivityRecorder>();
    ui::test::RecordingURLOpener opener;
};

TEST_F(CardNavigatorTests, OnlyACardPresentedOnItsOwnHasACloseButton)
{
    auto tab = navigator(false);
    EXPECT_FALSE(tab->isDismissible());
    show(tab->start());
    // start() builds the card's view controller, which viewController() returns afterwards.
    EXPECT_NE(dynamic_cast<app::CardViewController*>(tab->viewController().get()), nullptr);
    EXPECT_EQ(find("dmcViewClosebutton"), nullptr);

    auto modal = navigator(true);
    show(modal->start());
    EXPECT_NE(find("dmcViewClosebutton"), nullptr);
}

TEST_F(CardNavigatorTests, WithoutItsScreenCloseAndTheAlertDoNothingWhileTheRestStillWorks)
{
    auto card = navigator(false);
    // Before start() there is no screen, so close and the alert have nothing to act on. Opening an
    // address and the activity indicator still work without one.
    card->closeDMC();
    card->showErrorAlert("nothing to show it on");
    // An absent address opens nothing. Only the https one reaches the opener.
    card->openURL(std::nullopt);
    card->openURL(foundation::URL::fromString("https://example.com/renew"));
    card->showActivityIndicator();
    card->hideActivityIndicator();
    EXPECT_EQ(opened(), std::vector<std::string>{"https://example.com/renew"});
    // Showing the indicator passes the card's look, which the recorder writes as "show dmc".
    EXPECT_EQ(activity->calls, (std::vector<std::string>{"show dmc", "hide"}));
}

TEST_F(CardNavigatorTests, AddressesOutsideTheOpenersListStayInTheApp)
{
    auto card = navigator(false);
    // Neither the file address nor the plain http address is handed to the opener.
    card->openURL(foundation::URL::fromString("file:///etc/passwd"));
    card->openURL(foundation::URL::fromString("http://example.com/plain"));
    EXPECT_TRUE(opened().empty());
}

TEST_F(CardNavigatorTests, TheWalletAlertHasNoTitleTheMessageAndOneGoBackButton)
{
    auto card = navigator(false);
    show(card->start());
    card->showErrorAlert("The pass could not be added.");
    // Lets the presentation finish before the presented controller is read.
    settle();
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(card->viewController()->presentedViewController());
    ASSERT_NE(alert, nullptr);
    // value_or accepts either a missing title or an empty one.
    EXPECT_EQ(alert->alertTitle().value_or(""), "");
    EXPECT_EQ(alert->message(), "The pass could not be added.");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0].title(), app::localized("addToWallet.go.back.button.title"));
}

}  // namespace
