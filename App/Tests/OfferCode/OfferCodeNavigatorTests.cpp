// The offer code's navigator once its screen is gone, and the route that presents a code: one at
// a time, over the offer details it was redeemed from.
#include "App/Tests/Navigator/NavigatorFixture.h"
#include "App/Tests/Support/NavigatorFakes.h"
#include "App/Tests/Support/OfferEntities.h"
#include "App/UI/OfferCode/OfferCodeNavigator.h"
#include "App/UI/OfferCode/OfferCodeViewController.h"

#include "PhoneUI/Views/Label.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;
using OfferCodeNavigatorTests = NavigatorFakes;
using OfferCodeRouteTests = NavigatorTest;

TEST_F(OfferCodeNavigatorTests, OfferCodeClosingAfterTheScreenIsGoneDoesNothing)
{
    // A navigator for one code and spa offer, with the merchant name and the fake app navigator.
    auto navigator = std::make_shared<app::OfferCodeNavigator>(
        offerCode("VT7Q"), detailedOffer("F1", domain::OfferCategory::spa), "Scent Studio", appNavigator);
    // start() hands out the screen; once the test drops its reference the navigator holds none, as
    // viewController() returns null.
    auto controller = navigator->start();
    EXPECT_NE(dynamic_cast<app::OfferCodeViewController*>(controller.get()), nullptr);
    controller.reset();
    EXPECT_EQ(navigator->viewController(), nullptr);
    // Closing with no screen left asks the app navigator to show nothing.
    navigator->dismissOfferCode();
    EXPECT_TRUE(appNavigator->shown.empty());
}

TEST_F(OfferCodeRouteTests, ASecondCodeWhileOneIsShownIsIgnoredNotStacked)
{
    auto& navigator = makeNavigator();
    const auto offer = detailedOffer("F1", domain::OfferCategory::spa);
    // An offer code scene is presented from the root controller.
    navigator.navigate(app::Scene::offerCode(offerCode("FIRST"), offer, "Alpine Spa"));
    const auto shown = navigator.rootViewController()->presentedViewController();
    ASSERT_TRUE(std::dynamic_pointer_cast<app::OfferCodeViewController>(shown));

    // While a code is shown a second one neither replaces it nor is presented over it, and the
    // label still reads FIRST.
    navigator.navigate(app::Scene::offerCode(offerCode("SECOND"), offer, "Alpine Spa"));
    EXPECT_EQ(navigator.rootViewController()->presentedViewController(), shown);
    EXPECT_EQ(shown->presentedViewController(), nullptr);
    auto* code = ui::test::findView<ui::Label>("OfferRedemptionCodeLabel", shown->view());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->attributedText()->string(), "FIRST");
}

TEST_F(OfferCodeRouteTests, RedeemingAnOfferPresentsItsCodeOverTheDetails)
{
    const auto data = domain::OfferData(domain::OutletOffer("OUT-F1", "F1", true), detailedOutlet("OUT-F1"),
                                        detailedOffer("F1", domain::OfferCategory::retail));
    services->offers->onOfferData = [data](const domain::OutletOffer&) {
        return rx::Observable<domain::OfferData>::just(data);
    };
    // Three offer tokens are published before the navigator is built.
    services->offerToken->tokenCount.onNext(3);
    // The code service returns a code dated now for whatever offer id it is asked for.
    services->offerCode->onOfferCode = [](const std::string& offerId) {
        return rx::Observable<domain::OfferCode>::just(
            domain::OfferCode("KEPT-CODE", foundation::Date::now(), true, offerId, "OUT-F1", 7));
    };
    auto& navigator = makeNavigator();
    // The offer details are pushed onto the home stack over its root, making two controllers.
    navigator.navigate(app::Scene::offerDetails(data.outletOffer()));
    auto home = stack(app::Tab::home);
    ASSERT_EQ(home->viewControllers().size(), 2u);
    auto details = home->topViewController();
    // Tapping redeem leads, once events have run, to the code being presented from the root.
    ui::test::tap(ui::test::findView("redeemButton", details->view()));
    ui::test::processEvents();

    const auto shown = std::dynamic_pointer_cast<app::OfferCodeViewController>(
        navigator.rootViewController()->presentedViewController());
    ASSERT_TRUE(shown);
    auto* code = ui::test::findView<ui::Label>("OfferRedemptionCodeLabel", shown->view());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->attributedText()->string(), "KEPT-CODE") << "a code younger than a day is shown again";
    // Closing dismisses the code and leaves the details on top of the home stack.
    ui::test::tap(ui::test::findView("OfferRedemptionCloseButton", shown->view()));
    ui::test::processEvents();
    EXPECT_EQ(navigator.rootViewController()->presentedViewController(), nullptr);
    EXPECT_EQ(home->topViewController(), details);
}

}  // namespace
