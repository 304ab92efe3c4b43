// The offers list's navigator: a fresh screen each time, and the offer it is asked to open.
#include "App/Tests/Support/NavigatorFakes.h"
#include "App/UI/Navigator/SceneDescription.h"
#include "App/UI/OffersList/OffersListNavigator.h"
#include "App/UI/OffersList/OffersListViewController.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;
using OffersListNavigatorTests = NavigatorFakes;

// Two start() calls give two distinct list controllers, and viewController() follows the second.
TEST_F(OffersListNavigatorTests, OffersListBuildsAFreshScreenEachTimeAndOpensTheGivenOffer)
{
    auto navigator = std::make_shared<app::OffersListNavigator>(
        services, appNavigator,
        domain::EitherAirportOrTerminal::airport(domain::Airport("ABC", "Abbey", "", "", true, true)), "Spa");
    auto first = navigator->start();
    auto second = navigator->start();
    EXPECT_NE(dynamic_cast<app::OffersListViewController*>(first.get()), nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(navigator->viewController(), second);

    // The scene is described by the offer id, F7 (the second OutletOffer argument), not by the
    // outlet id OUT7.
    navigator->navigateToOffer(domain::OutletOffer("OUT7", "F7", true));
    ASSERT_EQ(appNavigator->shown.size(), 1u);
    EXPECT_EQ(app::describe(appNavigator->shown[0]), "offerDetails F7");
}

}  // namespace
