// The details of a demo member's visit, offscreen: the lounge's picture and title, the five rows,
// the cost hidden for a member billed onward, and the bar's title fading in past the picture.
// Writes visit_details.png.
#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Tests/Support/BundledMember.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/VisitDetails/VisitDetailsNavigator.h"
#include "App/UI/VisitDetails/VisitDetailsViewController.h"

#include "Domain/Testing/FakeServices.h"

#include "Foundation/Calendar.h"

#include "PhoneUI/Controllers/NavigationController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace app::testing;

// Each test serves the bundled demo.full member through the fake services, pushes one visit's
// details above a plain controller on the account tab and reads the rows back by their view
// identifiers.
class VisitDetailsScreenTests : public ScreenFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first. The member is then read from the bundled folder beside the
        // airports file that the build names.
        ScreenFixture::SetUp();
        serveBundledMember(*services, std::filesystem::path(VELTORA_AIRPORTS_JSON).parent_path() / "bundled",
                           "demo.full");
    }
    // The demo member's visit with the most people.
    domain::Visit largestVisit() const
    {
        // Needs at least one stored visit. When visits tie, max_element keeps the first one with
        // the most people, so the same stored order always gives the same pick.
        const auto visits = services->visitHistory->storedVisits.value();
        return *std::max_element(visits.begin(), visits.end(), [](const domain::Visit& a, const domain::Visit& b) {
            return a.totalVisitors() < b.totalVisitors();
        });
    }
    app::VisitDetailsViewController& showDetails(const domain::Visit& visit)
    {
        show(std::make_shared<ui::ViewController>(), app::Tab::account);
        app::VisitDetailsNavigator navigator(services, visit);
        push(navigator);
        ui::Animation::finishAll();
        settle();
        // The static_cast assumes the navigator left a VisitDetailsViewController on top of the
        // stack.
        return static_cast<app::VisitDetailsViewController&>(*stack().topViewController());
    }
    std::string row(const std::string& identifier)
    {
        auto* view = find<app::TitledParagraphView>(identifier);
        if (!view || !view->viewModel())
            return "<none>";
        return view->viewModel()->title() + ": " + view->viewModel()->paragraph().value_or("");
    }
    // Fixes British formats and London time for each test, so the dates and amounts in the rows do
    // not depend on the machine.
    foundation::ScopedRegion device{foundation::Region{"en_GB", "Europe/London"}};
};

TEST_F(VisitDetailsScreenTests, AVisitShowsItsLoungeAndItsFiveRows)
{
    const auto visit = largestVisit();
    auto& screen = showDetails(visit);
    EXPECT_EQ(row("referenceNumberView"), "Reference number: " + visit.visitReference());
    EXPECT_EQ(row("numberOfPeopleView"), "Number of people: " + std::to_string(visit.totalVisitors()));
    // rfind from position 0 checks only the prefix, because the date itself comes from the bundled
    // data.
    EXPECT_EQ(row("visitDateView").rfind("Date of visit: ", 0), 0u);
    EXPECT_EQ(row("totalCostView").substr(row("totalCostView").size() - 4), " GBP");
    EXPECT_TRUE(screen.totalCostView().isVisible());
    auto* picture = find<ui::View>("loungeImageBrowserView");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->height(), 210);
    EXPECT_EQ(analytics.events().back(), "screenView:screen_name=VISITED LOUNGE DETAILS");

    // The bar's title is the lounge's name, shown only once the picture has scrolled away.
    auto* bar = app::navigationBarContent(screen);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->titleLabel().text().value_or("").empty());
    EXPECT_DOUBLE_EQ(bar->titleLabel().alpha(), 0);
    // The fade starts 8 points before the picture's bottom and takes 16 points.
    const std::pair<double, double> fades[] = {{-40, 0}, {202, 0}, {210, 0.5}, {218, 1}, {400, 1}};
    // The expected values fit a start of 202 and a range of 16. Offset 210 gives (210 - 202) / 16
    // = 0.5, and offsets outside 202 to 218 stay at 0 or 1. A mismatch prints its offset.
    for (const auto& [offset, alpha] : fades)
        EXPECT_DOUBLE_EQ(app::navigationBarProgress(offset, app::VisitDetailsViewController::navigationBarFadeStart,
                                                    app::NavigationBarAnimation::range),
                         alpha)
            << offset;
    // Scrolled back to the top, so the screenshot shows the picture with the bar's title still
    // hidden.
    screen.scrollView().setContentOffset(QPointF(0, 0));
    settle();
    screenshot("visit_details");
}

TEST_F(VisitDetailsScreenTests, TheCostIsHiddenForAMemberBilledOnward)
{
    auto& screen = showDetails(largestVisit());
    // The profile is read from the current authentication state. The ASSERT stops the test before
    // *profile is read if no member is signed in.
    const auto profile = services->authentication->state.value().userProfile();
    ASSERT_TRUE(profile);
    const auto& p = *profile;
    // Every field is copied except the fifteenth argument, which the view model tests pass as the
    // onward-billing flag. Pushing the new state checks that the open screen follows the profile.
    services->authentication->state.onNext(domain::AuthenticationState::authenticated(domain::UserProfile(
        p.isDMCAvailable(), p.sourceCode(), p.title(), p.initial(), p.forename(), p.surname(), p.email(),
        p.phoneNumber(), p.membershipNumber(), p.membershipCreationDate(), p.membershipExpiryDate(), p.dmcBarcode(),
        p.paymentCard(), p.hasOfferSetId(), true, p.consumerType())));
    settle();
    EXPECT_FALSE(screen.totalCostView().isVisible());
    // The people row stays while the cost is hidden.
    EXPECT_NE(row("numberOfPeopleView"), "<none>");
}

}  // namespace
