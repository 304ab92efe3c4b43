// The lounges and offers overview of a bundled terminal for a signed-in member, in the app's
// navigation controller and tab bar on Qt's offscreen platform. Writes a PNG.
#include "App/Shared/UI/Views/HorizontalList/HorizontalListView.h"
#include "App/Tests/Support/BundledLounges.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersNavigator.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersViewController.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/Label.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;
using domain::OfferCategory;

using LoungesAndOffersScreenTests = ScreenFixture;

// Three offers in two categories arrive spa first, yet the carousels are expected lounges first,
// then retail before spa, each title carrying its count.
TEST_F(LoungesAndOffersScreenTests, ATerminalShowsItsTitleBlockLoungesAndOneCarouselPerCategoryInOrder)
{
    const BundledLounges bundled;
    bundled.install(*services);
    // A signed-in member, so the offers section is built from the callback below.
    services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(true)));
    // The terminal argument is ignored: any terminal gets the same three offers.
    services->offers->onOffersDataInTerminal = [](const std::string&) {
        return rx::Observable<std::vector<domain::OfferData>>::just(
            {offerData("S1", OfferCategory::spa), offerData("R1", OfferCategory::retail),
             offerData("R2", OfferCategory::retail)});
    };

    // No offer has a picture: each shows its category's placeholder.
    services->offers->onOfferImages = [](const std::string&) {
        return rx::Observable<std::vector<domain::OfferImage>>::just({});
    };
    // A root controller goes on the stack first, so the navigator's screen is pushed over it.
    show(std::make_shared<ui::ViewController>());
    auto navigator = std::make_shared<app::LoungesAndOffersNavigator>(
        services, appNavigator, domain::EitherAirportOrTerminal::terminal(bundled.terminal("AKL-T2")));
    push(*navigator);
    EXPECT_EQ(find<ui::Label>("airportLabel")->text(), "Auckland International Airport");
    EXPECT_EQ(find<ui::Label>("terminalLabel")->text(), "Terminal 2");
    std::vector<std::string> titles;
    // Walks every widget under the top screen and keeps the titles of horizontal lists in the
    // order findChildren returns them.
    for (QWidget* child : stack().topViewController()->view()->findChildren<QWidget*>()) {
        if (auto* carousel = dynamic_cast<app::HorizontalListView*>(child))
            titles.push_back(carousel->titleLabel().attributedText()->string());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Lounges (3)", "Retail offers (2)", "Spa offers (1)"}));
    // Taken after the checks, once the screen shows the expected content.
    screenshot("lounges-and-offers");

    tap("cellImage");
    EXPECT_EQ(appNavigator->scenes.size(), 1U);
    // rfind with position 0 is a prefix test: the tapped cell must lead to a scene beginning with
    // "loungeDetails AKL".
    EXPECT_EQ(appNavigator->scenes.front().rfind("loungeDetails AKL", 0), 0U) << appNavigator->scenes.front();
}

// With no offers the column is short. A downward drag must still pull it past the top, and
// releasing must bring both the offset and the label back exactly.
TEST_F(LoungesAndOffersScreenTests, AColumnShorterThanTheScreenStillStretchesUnderAFingerAndSpringsBack)
{
    const BundledLounges bundled;
    bundled.install(*services);
    services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(true)));
    services->offers->onOffersDataInTerminal = [](const std::string&) {
        return rx::Observable<std::vector<domain::OfferData>>::just({});
    };
    show(std::make_shared<ui::ViewController>());
    stack().setNavigationBarHidden(false);
    auto navigator = std::make_shared<app::LoungesAndOffersNavigator>(
        services, appNavigator, domain::EitherAirportOrTerminal::terminal(bundled.terminal("AKL-T2")));
    push(*navigator);
    auto& scroll = dynamic_cast<app::LoungesAndOffersViewController&>(*stack().topViewController()).scrollView();
    // Precondition: if the content filled the scroll view, this would test ordinary scrolling
    // instead.
    ASSERT_LT(scroll.contentView()->sizeHint().height(), scroll.height()) << "a short column";
    auto* airport = find<ui::Label>("airportLabel");
    ASSERT_NE(airport, nullptr);
    // The label's top in window coordinates is the baseline for both the pulled and the resting
    // position.
    const int airportTop = airport->mapTo(window.get(), QPoint(0, 0)).y();

    ui::test::drag(window.get(), {195, 200}, {195, 400}, {}, false);
    EXPECT_LT(scroll.contentOffset().y(), -20) << "pulled down past the top";
    EXPECT_GT(airport->mapTo(window.get(), QPoint(0, 0)).y(), airportTop + 20);
    ui::test::lift(window.get(), {195, 400});
    // Must report a settled screen before the resting offset and position are compared.
    ASSERT_TRUE(ui::test::comeToRest(window.get()));
    EXPECT_EQ(scroll.contentOffset().y(), 0) << "back at the top";
    EXPECT_EQ(airport->mapTo(window.get(), QPoint(0, 0)).y(), airportTop);
}

}  // namespace
