// The home screen in the app's tab bar on Qt's offscreen platform, driven as a member would.
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/Home/HomeNavigator.h"
#include "App/UI/Home/HomeViewController.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

using namespace app::testing;

using HomeScreenTests = ScreenFixture;

// Relative luminance of a colour as the contrast rules define it.
double luminance(const QColor& color)
{
    // Converts one 0..1 channel to linear light: up to 0.03928 divided by 12.92, above that raised
    // to the power 2.4 after the offset. White gives 1 and black 0.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance goes on top, each with 0.05 added, so the ratio runs from 1 to 21.
    // White on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(HomeScreenTests, HomeBoxKeepsItsWidthRuleOnEveryScreen)
{
    // Each pair is a screen width and the box width it must give: 327 from 375 points up, and 272
    // on a 320-point screen, 48 narrower than it.
    const std::pair<double, double> cases[] = {{375, 327}, {414, 327}, {390, 327}, {320, 272}};
    for (const auto& [screen, box] : cases)
        EXPECT_EQ(app::HomeViewController::searchWidth(screen), box) << screen;
}

TEST_F(HomeScreenTests, HomeOpensTheSearchAndTheSignInAndHidesTheFooterWhileSignedIn)
{
    auto navigator = std::make_shared<app::HomeNavigator>(services, appNavigator);
    auto& navigation = show(navigator->start());
    EXPECT_TRUE(navigation.isNavigationBarHidden());
    auto* home = navigation.topViewController()->view();
    auto* punchline = ui::test::findView<ui::Label>("homePunchLine", home);
    ASSERT_NE(punchline, nullptr);
    ASSERT_TRUE(punchline->attributedText());
    EXPECT_EQ(punchline->attributedText()->string(), app::localized("home.punchline"));
    auto* searchButton = ui::test::findView<ui::Button>("searchButton", home);
    ASSERT_NE(searchButton, nullptr);
    // The box sits in the middle: 327 wide on a 390-point screen, the punch line as wide above it.
    const QRect box = searchButton->parentWidget()->geometry();
    // The box centre lies within a point of the middle of the home view's height.
    EXPECT_EQ(box.width(), 327);
    EXPECT_NEAR(box.center().y(), home->height() / 2, 1);
    EXPECT_EQ(punchline->geometry().width(), 327);
    // QRect's bottom() is the last row inside, so the 1 gives the first row below; the punch line
    // ends 16 points above the box.
    EXPECT_EQ(punchline->geometry().bottom() + 1 + 16, box.top());
    auto& controller = static_cast<app::HomeViewController&>(*navigation.topViewController());
    auto& footer = controller.footerView();
    EXPECT_TRUE(footer.isVisible());
    // A button with no attributed title compares as an empty string instead of failing on the
    // empty optional.
    EXPECT_EQ(footer.loginButton().currentAttributedTitle().value_or(ui::AttributedString()).string(), "SIGN IN");
    screenshot("home");

    ui::test::tap(searchButton);
    ui::test::tap(&footer.loginButton());
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"search", "login"}));
    EXPECT_EQ(analytics.events().front(), "screenView:screen_name=HOME");

    // A signed-in member hides the footer; an expired session shows it again.
    services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(false)));
    EXPECT_TRUE(footer.isHidden());
    services->authentication->state.onNext(domain::AuthenticationState::sessionExpired());
    EXPECT_FALSE(footer.isHidden());
}

// The punch line and the wordmark are drawn in the primary text colour: every point of the picture
// behind them keeps them readable.
TEST_F(HomeScreenTests, HomeTextsReadAgainstTheirBackgroundPicture)
{
    auto navigator = std::make_shared<app::HomeNavigator>(services, appNavigator);
    auto& navigation = show(navigator->start());
    auto& controller = static_cast<app::HomeViewController&>(*navigation.topViewController());
    auto& background = controller.backgroundImageView();
    // The background view is rendered to an image so the points behind the texts can be read.
    const QImage picture = background.grab().toImage();
    const QColor text = app::UIColor::VT::primaryText().toQColor();
    for (QWidget* over : {static_cast<QWidget*>(&controller.punchlineLabel()),
                          static_cast<QWidget*>(&controller.vtIconImageView())}) {
        // Only the part of each text's area inside the picture is sampled.
        const QRect area = over->geometry().intersected(picture.rect());
        ASSERT_FALSE(area.isEmpty());
        // 21 is the largest possible ratio, so any sampled point can only lower it.
        double worst = 21;
        // Every fourth point in each direction is sampled, not every point.
        for (int y = area.top(); y <= area.bottom(); y += 4)
            for (int x = area.left(); x <= area.right(); x += 4)
                worst = std::min(worst, contrast(text, picture.pixelColor(x, y)));
        // Each text must keep a ratio of at least 4.5 against every sampled point; a failure names
        // the widget.
        EXPECT_GE(worst, 4.5) << over->objectName().toStdString();
    }
}

}  // namespace
