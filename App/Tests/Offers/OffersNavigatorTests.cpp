// The three navigators: what start() builds, the scenes they ask for, and what they do once
// their screen is gone.
#include "App/Tests/Navigator/NavigatorFixture.h"
#include "App/Tests/Offers/OfferEntities.h"
#include "App/Tests/Support/ActivityRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/SceneRecorder.h"
#include "App/UI/Navigator/SceneDescription.h"

#include "App/UI/OfferCode/OfferCodeNavigator.h"
#include "App/UI/OfferCode/OfferCodeViewController.h"
#include "App/UI/OfferDetails/OfferDetailsNavigator.h"
#include "App/UI/OfferDetails/OfferDetailsViewController.h"
#include "App/UI/OffersList/OffersListNavigator.h"
#include "App/UI/OffersList/OffersListViewController.h"

#include "Domain/Testing/FakeServices.h"

#include "PhoneUI/Views/Label.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;

class OffersNavigatorTests : public ::testing::Test {
protected:
    AppTables tables;
    std::shared_ptr<domain::testing::FakeServicesProvider> services =
        std::make_shared<domain::testing::FakeServicesProvider>();
    std::shared_ptr<SceneRecorder> appNavigator = std::make_shared<SceneRecorder>();
    std::shared_ptr<ActivityRecorder> presenter = std::make_shared<ActivityRecorder>();
};

// The navigator is held by shared_ptr, and the test keeps the only owning pointer to the
// controller that start() returns, so the navigator can be checked both with and without its
// screen.
TEST_F(OffersNavigatorTests, OfferDetailsBuildsItsScreenAndHandsTheCodeOnUnchanged)
{
    auto navigator = std::make_shared<app::OfferDetailsNavigator>(services, appNavigator, presenter,
                                                                  domain::OutletOffer("OUT1", "F1", true));
    auto controller = navigator->start();
    // start() returns the details controller, and viewController() hands back that same object;
    // after the reset further down it is null, so the navigator's reference does not keep the
    // screen alive.
    EXPECT_NE(dynamic_cast<app::OfferDetailsViewController*>(controller.get()), nullptr);
    EXPECT_EQ(navigator->viewController(), controller);

    // The code, the offer and the merchant name are packed into one OfferCode scene for the app
    // navigator; the checks below compare each field with what went in.
    navigator->navigateTo(offerCode("VT7Q"), detailedOffer("F9", domain::OfferCategory::dining), "Noodle Bar");
    ASSERT_EQ(appNavigator->shown.size(), 1u);
    // as<> yields null when the recorded scene is of another kind, so the ASSERT guards the field
    // reads that follow.
    const auto* scene = appNavigator->shown[0].as<app::Scene::OfferCode>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->offerCode, offerCode("VT7Q"));
    EXPECT_EQ(scene->offer.offerId(), "F9");
    EXPECT_EQ(scene->merchantName, "Noodle Bar");

    // Both calls reach the presenter in the order made, and nothing else is recorded in between.
    navigator->showActivityIndicator();
    navigator->hideActivityIndicator();
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"show", "hide"}));

    // Without a screen in a window there is nothing to show an alert on; nothing fails.
    controller.reset();
    EXPECT_EQ(navigator->viewController(), nullptr);
    // There is no expectation here: the test passes as long as the call returns without throwing
    // or crashing.
    navigator->showErrorAlert("Title", "Message");
}

// Each start() builds a new list controller, and viewController() reports the most recent one
// rather than the first.
TEST_F(OffersNavigatorTests, OffersListBuildsAFreshScreenEachTimeAndOpensTheGivenOffer)
{
    auto navigator = std::make_shared<app::OffersListNavigator>(
        services, appNavigator, domain::EitherAirportOrTerminal::airport(domain::Airport("ABC", "Abbey", "", "", true, true)),
        "Spa");
    auto first = navigator->start();
    auto second = navigator->start();
    EXPECT_NE(dynamic_cast<app::OffersListViewController*>(first.get()), nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(navigator->viewController(), second);

    // The recorded scene is described by the offer id, F7, not by the outlet id OUT7.
    navigator->navigateToOffer(domain::OutletOffer("OUT7", "F7", true));
    ASSERT_EQ(appNavigator->shown.size(), 1u);
    EXPECT_EQ(app::describe(appNavigator->shown[0]), "offerDetails F7");
}

TEST_F(OffersNavigatorTests, OfferCodeClosingAfterTheScreenIsGoneDoesNothing)
{
    auto navigator = std::make_shared<app::OfferCodeNavigator>(offerCode("VT7Q"),
                                                               detailedOffer("F1", domain::OfferCategory::spa),
                                                               "Scent Studio", appNavigator);
    auto controller = navigator->start();
    EXPECT_NE(dynamic_cast<app::OfferCodeViewController*>(controller.get()), nullptr);
    // Dropping the test's pointer releases the code screen, which the null viewController() then
    // confirms.
    controller.reset();
    EXPECT_EQ(navigator->viewController(), nullptr);
    // With no screen left, closing asks the app navigator for nothing, so no scene is recorded.
    navigator->dismissOfferCode();
    EXPECT_TRUE(appNavigator->shown.empty());
}

}  // namespace

namespace {

using OfferCodeRouteTests = app::testing::NavigatorTest;

// This runs a real navigator: the first code is presented over the root, and a second request
// arrives while it is still up.
TEST_F(OfferCodeRouteTests, ASecondCodeWhileOneIsShownIsIgnoredNotStacked)
{
    auto& navigator = makeNavigator();
    const auto offer = detailedOffer("F1", domain::OfferCategory::spa);
    navigator.navigate(app::Scene::offerCode(offerCode("FIRST"), offer, "Alpine Spa"));
    const auto shown = navigator.rootViewController()->presentedViewController();
    ASSERT_TRUE(std::dynamic_pointer_cast<app::OfferCodeViewController>(shown));

    // The second request must neither replace the presented screen nor present on top of it, as
    // the two checks below show.
    navigator.navigate(app::Scene::offerCode(offerCode("SECOND"), offer, "Alpine Spa"));
    EXPECT_EQ(navigator.rootViewController()->presentedViewController(), shown);
    EXPECT_EQ(shown->presentedViewController(), nullptr);
    // The label still reads FIRST, so the screen already up was not refilled with the second code
    // either.
    auto* code = ui::test::findView<ui::Label>("OfferRedemptionCodeLabel", shown->view());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->attributedText()->string(), "FIRST");
}

}  // namespace

namespace {

// This covers the whole path: the details are pushed on the home tab, redeem is tapped, the code
// is presented over the details, and closing returns to them.
TEST_F(OfferCodeRouteTests, RedeemingAnOfferPresentsItsCodeOverTheDetails)
{
    const auto data = domain::OfferData(domain::OutletOffer("OUT-F1", "F1", true), detailedOutlet("OUT-F1"),
                                        detailedOffer("F1", domain::OfferCategory::retail));
    // Every outlet offer asked for gets the same data, whatever its id.
    services->offers->onOfferData = [data](const domain::OutletOffer&) { return rx::Observable<domain::OfferData>::just(data); };
    services->offerToken->tokenCount.onNext(3);
    // The stored code is dated now, so the screen must show KEPT-CODE instead of making a new one.
    services->offerCode->onOfferCode = [](const std::string& offerId) {
        return rx::Observable<domain::OfferCode>::just(
            domain::OfferCode("KEPT-CODE", foundation::Date::now(), true, offerId, "OUT-F1", 7));
    };
    auto& navigator = makeNavigator();
    navigator.navigate(app::Scene::offerDetails(data.outletOffer()));
    auto home = stack(app::Tab::home);
    // The home stack holds its root plus the pushed details, so the count is 2.
    ASSERT_EQ(home->viewControllers().size(), 2u);
    auto details = home->topViewController();
    ui::test::tap(ui::test::findView("redeemButton", details->view()));
    // Events are processed so that the tap's observable chain and the presentation run before
    // anything is checked.
    ui::test::processEvents();

    const auto shown = std::dynamic_pointer_cast<app::OfferCodeViewController>(
        navigator.rootViewController()->presentedViewController());
    ASSERT_TRUE(shown);
    auto* code = ui::test::findView<ui::Label>("OfferRedemptionCodeLabel", shown->view());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->attributedText()->string(), "KEPT-CODE") << "a code younger than a day is shown again";
    ui::test::tap(ui::test::findView("OfferRedemptionCloseButton", shown->view()));
    ui::test::processEvents();
    EXPECT_EQ(navigator.rootViewController()->presentedViewController(), nullptr);
    // After the close, the details screen is still on top of the home stack.
    EXPECT_EQ(home->topViewController(), details);
}

}  // namespace
