// The lounge details screen over a bundled lounge with nine facilities, in the app's navigation
// controller and tab bar on Qt's offscreen platform. Writes PNGs.
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Tests/Support/BundledLounges.h"
#include "App/Tests/Support/DetailsPageChecks.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/LoungeDetails/LoungeBottomView/LoungeAccessButtonView.h"
#include "App/UI/LoungeDetails/LoungeDetailsNavigator.h"
#include "App/UI/LoungeDetails/LoungeDetailsViewController.h"
#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilitiesCell.h"
#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilitiesView.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/TabBar.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;

using LoungeDetailsScreenTests = ScreenFixture;

TEST_F(LoungeDetailsScreenTests, ALoungeShowsItsPictureTextsAndCollapsedFacilitiesAndExpandsThemOnATap)
{
    const BundledLounges bundled;
    bundled.install(*services);
    const auto lounges = bundled.lounges("AKL", "AKL-T2");
    // Picks the lounge with the most facilities; on a tie max_element keeps the first.
    const auto lounge = *std::max_element(lounges.begin(), lounges.end(), [](const auto& a, const auto& b) {
        return a.facilities().size() < b.facilities().size();
    });
    // Nine facilities are more than the six a collapsed grid shows, so the count cell appears.
    ASSERT_EQ(lounge.facilities().size(), 9U);

    // A root controller is shown first, so the lounge is pushed onto an existing stack.
    show(std::make_shared<ui::ViewController>());
    auto navigator = std::make_shared<app::LoungeDetailsNavigator>(services, appNavigator, lounge);
    push(*navigator);
    EXPECT_FALSE(tabBar->tabBar()->isVisible()) << "the tab bar hides while the lounge is shown";
    EXPECT_EQ(find<ui::Label>("loungeTitle")->attributedText()->string(), lounge.name());
    EXPECT_EQ(find<ui::Label>("loungeSubTitle")->attributedText()->string(), "Terminal 2, Auckland International Airport");
    EXPECT_EQ(find<ui::Label>("loungeOpeningHoursContent")->attributedText()->string(), lounge.openingHours());
    EXPECT_TRUE(find<ui::ImageView>("loungeImage")->image().has_value()) << "the bundled picture";
    EXPECT_EQ(find<QWidget>("loungeImageBrowserView")->height(), 210);
    // rfind with position 0 only matches at the start, so this checks that the first event begins
    // with the lounge view for AKL.
    EXPECT_EQ(analytics.events().front().rfind("lounge_view:airport=AKL,", 0), 0U) << analytics.events().front();

    // The grid view is reached through its title label's parent; the cast fails if that parent is
    // another kind of widget.
    auto* facilities = dynamic_cast<app::LoungeFacilitiesView*>(find<QWidget>("loungeFacilitiesTitle")->parentWidget());
    ASSERT_NE(facilities, nullptr);
    // Collapsed: six visible items (five facilities and the count) in two rows of 76.
    EXPECT_EQ(facilities->collectionView().indexPathsForVisibleItems().size(), 6U);
    EXPECT_EQ(facilities->collectionView().height(), 152);
    auto* count = find<ui::Label>("loungeFacilityShowAllTitle");
    ASSERT_NE(count, nullptr);
    auto* access = find<ui::Button>("accessButton");
    ASSERT_NE(access, nullptr);
    EXPECT_TRUE(access->isVisible()) << "signed out: sign in";
    EXPECT_FALSE(find<ui::Button>("loungeDMCButton")->isVisible());
    screenshot("lounge-details");

    // Tapping a cell expands the grid; settle() lets the layout and animations finish before
    // measuring.
    ui::test::tap(facilities->collectionView().cellForItem(ui::IndexPath{0, 0}));
    settle();
    EXPECT_EQ(facilities->collectionView().height(), 228) << "nine facilities in three rows";
    EXPECT_EQ(facilities->collectionView().indexPathsForVisibleItems().size(), 9U);
    const auto* countLeft = find<ui::Label>("loungeFacilityShowAllTitle");
    // After expanding, the count label is either removed or hidden.
    EXPECT_TRUE(!countLeft || !countLeft->isVisible()) << "no count cell on screen";
    auto& scroll = dynamic_cast<app::LoungeDetailsViewController&>(*stack().topViewController()).scrollView();
    auto& controller = *stack().topViewController();
    auto& barTitle = app::navigationBarContent(controller)->titleLabel();
    // Before scrolling, the bar title is fully transparent while the picture is on screen.
    EXPECT_EQ(barTitle.alpha(), 0) << "the name fades in only once the picture is gone";
    // A finger drags the page up, past its end; it springs back to the end.
    const auto* conditions = find<QWidget>("loungeConditionsTitle");
    ASSERT_NE(conditions, nullptr);
    // The title's top in window coordinates, recorded before the drag to measure how far the
    // content moved.
    const int conditionsTop = conditions->mapTo(window.get(), QPoint(0, 0)).y();
    // The drag of 400 points goes past the page's end; after the spring-back the offset rests at
    // the maximum.
    drag({195, 700}, {195, 300});
    EXPECT_EQ(barTitle.attributedText()->string(), lounge.name());
    EXPECT_GT(barTitle.width(), 100) << "the name came after the bar was laid out, and has its room";
    // This lounge's page scrolls 210 points: the picture has gone, the name is half faded in.
    EXPECT_EQ(scroll.contentOffset().y(), 210.0);
    EXPECT_EQ(conditions->mapTo(window.get(), QPoint(0, 0)).y(), conditionsTop - 210) << "the content moved";
    // Half faded at 210, which matches the later test: 0 at 202, 1 at 218.
    EXPECT_EQ(barTitle.alpha(), 0.5);
    screenshot("lounge-details-facilities");

    // Signed out, the access button opens the login scene through the app navigator.
    tap("accessButton");
    EXPECT_EQ(appNavigator->scenes, std::vector<std::string>{"login"});
    // Signing in with a profile built with true swaps the sign-in button for the card button after
    // settle().
    services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(true)));
    settle();
    EXPECT_FALSE(find<ui::Button>("accessButton")->isVisible());
    EXPECT_TRUE(find<ui::Button>("loungeDMCButton")->isVisible());
}

// A lounge section's heading is its key's text as the screen was built; a language chosen while
// the screen is open leaves it as it was.
TEST_F(LoungeDetailsScreenTests, TheSectionHeadingsKeepTheLanguageTheScreenWasBuiltIn)
{
    const BundledLounges bundled;
    bundled.install(*services);
    const auto lounges = bundled.lounges("AKL", "AKL-T2");
    // Needs a lounge with additional information, so that the fourth heading exists.
    const auto withAdditional = std::find_if(lounges.begin(), lounges.end(), [](const auto& candidate) {
        return !candidate.additionalInformation().empty();
    });
    ASSERT_NE(withAdditional, lounges.end());
    const auto lounge = *withAdditional;
    show(std::make_shared<ui::ViewController>());
    auto navigator = std::make_shared<app::LoungeDetailsNavigator>(services, appNavigator, lounge);
    push(*navigator);

    // The additional section's title label carries the content's name.
    const std::vector<std::pair<const char*, std::string>> headings{
        {"loungeOpeningHoursTitle", "Opening hours"},
        {"loungeLocationTitle", "Location"},
        {"loungeConditionsTitle", "Conditions"},
        {"loungeAdditionalContent", "Additional information"}};
    // The second pass checks the same headings after the switch to German and expects them
    // unchanged.
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "as built" : "after a switch to German");
        for (const auto& [identifier, heading] : headings) {
            auto* label = find<ui::Label>(identifier);
            ASSERT_NE(label, nullptr) << identifier;
            EXPECT_EQ(label->attributedText()->string(), heading);
        }
        // Switched at the end of each pass; the second switch has no check after it.
        tables.localize().setCurrentLanguage("de");
        settle();
    }
    // Shows that the language really changed, so unchanged headings prove they were fixed when the
    // screen was built.
    EXPECT_EQ(app::localized("loungeDetails.openHours"), "Öffnungszeiten") << "the switch took";
}

// The page lies under the access bar, which reaches the screen's lower edge; the page ends where
// the bar begins, whether the bar shows or not, and the name fades in as the picture goes.
TEST_F(LoungeDetailsScreenTests, TheAccessBarLiesOverThePageWhichEndsAtItsTopShownOrNot)
{
    const BundledLounges bundled;
    bundled.install(*services);
    show(std::make_shared<ui::ViewController>());
    auto navigator =
        std::make_shared<app::LoungeDetailsNavigator>(services, appNavigator, bundled.lounges("AKL", "AKL-T2").front());
    push(*navigator);
    auto& controller = dynamic_cast<app::LoungeDetailsViewController&>(*stack().topViewController());
    auto* screen = controller.view();
    auto& scroll = controller.scrollView();
    auto& bar = controller.accessButtonView();
    // Checked first while signed out, when the bar shows sign-in.
    expectPageUnderBar(*screen, scroll, bar, *find<QWidget>("loungeImageBrowserView"));

    auto& barTitle = app::navigationBarContent(controller)->titleLabel();
    // The title's alpha rises from 0 at offset 202 to 1 at 218, through 0.5 at 210.
    for (auto [offset, alpha] : {std::pair{202.0, 0.0}, {210.0, 0.5}, {218.0, 1.0}}) {
        scroll.setContentOffset(QPointF(0, offset));
        settle();
        EXPECT_DOUBLE_EQ(barTitle.alpha(), alpha) << offset;
    }
    // Scrolled back to the top, so the second layout check starts from the same position as the
    // first.
    scroll.setContentOffset(QPointF(0, 0));

    // A profile built with false signs in without a card, which hides the bar; the page must still
    // end at the bar's top.
    services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(false)));
    settle();
    EXPECT_FALSE(bar.isVisible()) << "signed in without a card: no bar";
    expectPageUnderBar(*screen, scroll, bar, *find<QWidget>("loungeImageBrowserView"));
}

}  // namespace
