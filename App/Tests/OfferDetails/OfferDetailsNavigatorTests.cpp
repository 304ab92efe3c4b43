// The offer details' navigator: what start() builds, the code scene it asks for, the activity view.
#include "App/Tests/Support/NavigatorFakes.h"
#include "App/Tests/Support/OfferEntities.h"
#include "App/UI/OfferDetails/OfferDetailsNavigator.h"
#include "App/UI/OfferDetails/OfferDetailsViewController.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;
using OfferDetailsNavigatorTests = NavigatorFakes;

TEST_F(OfferDetailsNavigatorTests, OfferDetailsBuildsItsScreenAndHandsTheCodeOnUnchanged)
{
    auto navigator = std::make_shared<app::OfferDetailsNavigator>(services, appNavigator, presenter,
                                                                  domain::OutletOffer("OUT1", "F1", true));
    auto controller = navigator->start();
    EXPECT_NE(dynamic_cast<app::OfferDetailsViewController*>(controller.get()), nullptr);
    EXPECT_EQ(navigator->viewController(), controller);

    navigator->navigateTo(offerCode("VT7Q"), detailedOffer("F9", domain::OfferCategory::dining), "Noodle Bar");
    ASSERT_EQ(appNavigator->shown.size(), 1u);
    const auto* scene = appNavigator->shown[0].as<app::Scene::OfferCode>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->offerCode, offerCode("VT7Q"));
    EXPECT_EQ(scene->offer.offerId(), "F9");
    EXPECT_EQ(scene->merchantName, "Noodle Bar");

    navigator->showActivityIndicator();
    navigator->hideActivityIndicator();
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"show", "hide"}));

    // Without a screen in a window there is nothing to show an alert on; nothing fails.
    controller.reset();
    EXPECT_EQ(navigator->viewController(), nullptr);
    navigator->showErrorAlert("Title", "Message");
}

}  // namespace
