// The profile details screen offscreen, in the app's stack: its column for the member's data,
// the expired-card banner, rows that stay in place when the profile changes, one screen event
// per appearance, and the bar's title. Each case writes a PNG.
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Views/TitledParagraphView.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/ProfileFakes.h"
#include "App/Tests/Support/ProfileNavigatorRecorder.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/ProfileDetail/ProfileDetailCardExpiredView.h"
#include "App/UI/ProfileDetail/ProfileDetailViewController.h"
#include "App/UI/ProfileDetail/ProfileDetailViewModel.h"

#include "Foundation/Region.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/Button.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

using namespace app::testing;

class ProfileDetailScreenTests : public ScreenFixture {
protected:
    // The views of an earlier test's screens go at the next turn of the loop; before this test
    // looks for views by name, they must be gone.
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // Only deferred deletions are handled here; any other posted events stay queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::shared_ptr<app::ProfileDetailViewController> showProfile(const ProfileFields& fields)
    {
        // The profile is pushed before the view model is made, so the screen's first layout
        // already shows it.
        profileUseCase->profiles.onNext(fields.profile());
        auto controller = app::ProfileDetailViewController::make(
            app::ProfileDetailViewModel::make(profileUseCase, webUseCase, navigator));
        show(controller);
        return controller;
    }
    // The identifiers of the column's visible views, top first; other views by kind.
    std::vector<std::string> column(app::ProfileDetailViewController& controller)
    {
        std::vector<std::string> shown;
        for (ui::View* view : controller.stackView().arrangedSubviews()) {
            if (view->isHidden())
                continue;
            std::string name = view->accessibilityIdentifier();
            if (dynamic_cast<app::ProfileDetailCardExpiredView*>(view))
                name = "banner";
            else if (name.empty())
                name = view->height() == 0 ? "spacer0" : "view" + std::to_string(view->height());
            shown.push_back(name);
        }
        return shown;
    }
    std::vector<std::string> rowTexts(app::ProfileDetailViewController& controller, const std::string& identifier)
    {
        std::vector<std::string> texts;
        for (ui::View* view : controller.stackView().arrangedSubviews()) {
            auto* row = dynamic_cast<app::TitledParagraphView*>(view);
            if (row && !row->isHidden() && row->accessibilityIdentifier() == identifier)
                texts.push_back(row->viewModel()->paragraph().value_or(""));
        }
        return texts;
    }

    // Fixes the locale and time zone for the fixture's lifetime, so the texts and the date checks
    // do not depend on the machine.
    foundation::ScopedRegion region{foundation::Region{"en_GB", "UTC"}};
    std::shared_ptr<FakeProfileUseCase> profileUseCase = std::make_shared<FakeProfileUseCase>();
    std::shared_ptr<FakeWebViewUseCase> webUseCase = std::make_shared<FakeWebViewUseCase>();
    std::shared_ptr<ProfileNavigatorRecorder> navigator = std::make_shared<ProfileNavigatorRecorder>();
};

TEST_F(ProfileDetailScreenTests, TheColumnHoldsBothSectionsWithOneDividerAndNoBannerForAValidCard)
{
    ProfileFields fields;
    fields.title = "Ms";
    fields.forename = "Amélie";
    fields.surname = "Hartmann";
    auto controller = showProfile(fields);
    // Reading down: a 48-point header, the member section's subtitle and five rows, a 1-point
    // divider between two zero-height spacers, the card section's subtitle and two rows, and a
    // 24-point view at the bottom.
    EXPECT_EQ(
        column(*controller),
        (std::vector<std::string>{"view48", "Member Details Subtitle", "membershipNameView", "membershipNumberView",
                                  "usernameView", "emailView", "phoneNumberView", "spacer0", "view1", "spacer0",
                                  "Payment Card Subtitle", "cardNumberView", "cardExpiryView", "view24"}));
    EXPECT_EQ(rowTexts(*controller, "cardNumberView"), std::vector<std::string>{"**** **** **** 4242"});
    // One screen event for this appearance. The event name depends on the card, as the next test
    // shows.
    EXPECT_EQ(analytics.events(), std::vector<std::string>{"screenView:screen_name=PROFILE DETAILS"});
    EXPECT_FALSE(controller->navigationController()->isNavigationBarHidden());
    auto* content = app::navigationBarContent(*controller);
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->titleLabel().attributedText());
    EXPECT_EQ(content->titleLabel().attributedText()->string(), "My profile");
    EXPECT_EQ(content->titleLabel().alpha(), 0) << "the title waits for 40 points of scrolling";
    screenshot("profile_details");
}

TEST_F(ProfileDetailScreenTests, AnExpiredCardPutsTheBannerFirstAndItsTapOpensTheUpdatePage)
{
    ProfileFields fields;
    fields.phoneNumber = "";
    // A "03/22" expiry is past for the test's date, so the card counts as expired. The empty phone
    // number drops its row.
    fields.paymentCard = domain::PaymentCard("**** **** **** 0005", "03/22");
    auto controller = showProfile(fields);
    const auto shown = column(*controller);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "banner");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "phoneNumberView"), 0);
    // With an expired card, the appearance reports the expired-card screen instead of the profile
    // details.
    EXPECT_EQ(analytics.events(), std::vector<std::string>{"screenView:screen_name=EXPIRED CREDIT CARD"});
    auto* banner = find<ui::View>("cardExpiredView.updateDetails.button");
    ASSERT_NE(banner, nullptr);
    // Same as the banner's height at a 358-point width in ProfileDetailViewTests.
    EXPECT_EQ(banner->height(), 92);
    screenshot("profile_details_expired_card");

    tap("cardExpiredView.updateDetails.button");
    // The tap opens the expired-card page through the navigator and adds the link event.
    EXPECT_EQ(navigator->urls, std::vector<std::string>{"https://example.com/expiredCard"});
    EXPECT_EQ(analytics.events().back(), "screenView:screen_name=EXPIRED CREDIT CARD LINK");
}

TEST_F(ProfileDetailScreenTests, ALaterProfileReplacesTheRowsInPlace)
{
    auto controller = showProfile(ProfileFields());
    const auto before = column(*controller);
    ProfileFields changed;
    changed.email = "ann@example.org";
    changed.phoneNumber = "";
    // Pushed on the same subject the screen is already bound to, so the screen updates instead of
    // being rebuilt.
    profileUseCase->profiles.onNext(changed.profile());
    settle();
    EXPECT_EQ(rowTexts(*controller, "emailView"), std::vector<std::string>{"ann@example.org"});
    EXPECT_TRUE(rowTexts(*controller, "phoneNumberView").empty());
    auto after = column(*controller);
    auto expected = before;
    std::erase(expected, "phoneNumberView");
    // `before` came from the default profile. The only change expected is that the emptied phone
    // row goes; every other row keeps its place.
    EXPECT_EQ(after, expected) << "no second set of rows after the closing spacer";
}

TEST_F(ProfileDetailScreenTests, EachAppearanceReportsOneEventAndLaterProfilesReportNone)
{
    auto controller = showProfile(ProfileFields());
    auto& stack = *controller->navigationController();
    // A bare controller that prefers no bar, used to check the bar is restored when it is popped.
    auto above = std::make_shared<ui::ViewController>();
    above->setPrefersNavigationBarHidden(true);
    stack.pushViewController(above, false);
    settle();
    EXPECT_TRUE(stack.isNavigationBarHidden()) << "a screen above without the bar hides it";
    stack.popViewController(false);
    settle();
    EXPECT_FALSE(stack.isNavigationBarHidden()) << "back on the profile, the bar shows again";
    // A new profile while the screen stays visible must not add an event.
    profileUseCase->profiles.onNext(ProfileFields().profile());
    settle();
    // Two events: the first showing, and the return after the pop.
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{"screenView:screen_name=PROFILE DETAILS",
                                                            "screenView:screen_name=PROFILE DETAILS"}));
}

}  // namespace
