// Offer details on screen: the sections in order, the title fading in, a redemption to its code,
// the screen before its offer arrives and a failed redemption.
#include "App/Tests/Support/DetailsPageChecks.h"
#include "App/Tests/Support/OfferScreenFixture.h"
#include "App/UI/OfferDetails/OfferDetailsNavigator.h"
#include "App/UI/OfferDetails/OfferDetailsViewController.h"
#include "App/UI/OfferDetails/OfferImageBrowserView.h"
#include "App/UI/OfferDetails/OfferRedeemButton.h"

#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Views/MultipleBulletedLabel.h"

#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/ScrollView.h"
#include "PhoneUI/Views/TabBar.h"
#include "Rx/Subjects/PublishSubject.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;

// Serves the fixture's offer at once, reports five tokens and has no stored code, so a redemption
// goes through the next token and a newly stored code without a top-up.
class OfferDetailsScreenTests : public OfferScreenFixture {
protected:
    void SetUp() override
    {
        OfferScreenFixture::SetUp();
        services->offers->onOfferData = [this](const domain::OutletOffer&) {
            return rx::Observable<domain::OfferData>::just(offer);
        };
        // A nonzero token count lets the redeem tap go straight to making a code, with no top-up
        // step.
        services->offerToken->tokenCount.onNext(5);
        // No stored code: a new one is made from the next token with the configured alphabets.
        services->offerCode->onOfferCode = [](const std::string&) {
            return rx::Observable<domain::OfferCode>::error(std::make_exception_ptr(std::runtime_error("none")));
        };
        services->offerCode->onNextOfferToken = [] {
            return rx::Observable<domain::OfferToken>::just(domain::OfferToken(1234, "device", false));
        };
        // Echoes the generated code back with the given offer, outlet and token IDs and the
        // current time, as if storing had succeeded.
        services->offerCode->onStoreOfferCode = [](const std::string& code, const std::string& offerID,
                                                   const std::string& outletID, std::int64_t tokenID) {
            return rx::Observable<domain::OfferCode>::just(
                domain::OfferCode(code, foundation::Date::now(), false, offerID, outletID, tokenID));
        };
    }
    // Tests that change a service answer must do it before calling this, since the navigator and
    // its screen are built here.
    void showDetails()
    {
        navigator = std::make_shared<app::OfferDetailsNavigator>(services, appNavigator, nullptr, offer.outletOffer());
        showPushed(*navigator);
    }

    // The three policies give the three bulleted rows checked below, and the two instructions are
    // what a code screen would join.
    domain::OfferData offer = domain::OfferData(
        domain::OutletOffer("OUT-F1", "F1", true), detailedOutlet("OUT-F1", "Alpine Spa"),
        domain::Offer("F1", "Massage of 30 minutes at half price",
                      "Thirty minutes of massage for head, neck and shoulders, at half the usual price. Booking at "
                      "the desk on arrival; the treatment rooms are quiet and look out over the apron.\n\nAsk for "
                      "a warm towel and tea after the massage.",
                      {"One per member per day", "Not with other offers", "Subject to availability"}, "1",
                      {"Show this code at the desk", "Pay the rest as usual"}, "", 50, domain::OfferCategory::spa,
                      foundation::Date(), foundation::Date(), true));
    std::shared_ptr<app::OfferDetailsNavigator> navigator;
};

TEST_F(OfferDetailsScreenTests, OfferDetailsShowsTheSectionsInOrderFadesTheTitleInAndRedeemsToACode)
{
    showDetails();
    auto* screen = stack().topViewController()->view();
    // The two header labels carry each other's names.
    EXPECT_EQ(text(find("offerOutletName")), "Massage of 30 minutes at half price");
    EXPECT_EQ(text(find("offerShortDescription")), "Alpine Spa");
    EXPECT_EQ(text(find("offerOpenHoursTitle")), "OPENING HOURS");
    EXPECT_EQ(text(find("offerClosestGateContent")), "Gate A12");
    auto* policies = find<app::MultipleBulletedLabel>("offerPolicyContent");
    ASSERT_NE(policies, nullptr);
    EXPECT_EQ(policies->rows().size(), 3u);
    // Each pair is a view's top edge in screen coordinates with its identifier; std::is_sorted
    // compares the y first, so it passes only if the identifiers are listed in top-to-bottom
    // order.
    std::vector<std::pair<int, std::string>> column;
    for (const char* id : {"offerOutletName", "offerOpenHoursTitle", "offerDescriptionTitle", "offerClosestGateTitle",
                           "offerLocationTitle", "offerPolicyTitle"}) {
        auto* view = find(id);
        ASSERT_TRUE(view && view->isVisibleTo(screen)) << id;
        column.emplace_back(view->mapTo(screen, QPoint(0, 0)).y(), id);
    }
    EXPECT_TRUE(std::is_sorted(column.begin(), column.end())) << "header, hours, description, gate, location, policies";
    auto* image = find<ui::ImageView>("offerImage");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->height(), 210);
    EXPECT_TRUE(image->image().has_value());
    auto* footer = find("redeemButton");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->parentWidget()->height(), 64);
    // QRect::bottom() is the last pixel row, y + height - 1, so this pins the footer's container
    // to the screen's lower edge.
    EXPECT_EQ(footer->parentWidget()->geometry().bottom(), screen->height() - 1);
    EXPECT_TRUE(tabBar->tabBar()->isHidden()) << "the screen hides the tab bar";
    // The point 64 below the footer's top must map to the window's height, so the footer ends
    // flush with the window's bottom while the tab bar is hidden.
    EXPECT_EQ(footer->parentWidget()->mapTo(window.get(), QPoint(0, 64)).y(), window->height());
    screenshot("offer-details");

    auto& title = app::navigationBarContent(*stack().topViewController())->titleLabel();
    EXPECT_EQ(title.attributedText()->string(), "Massage of 30 minutes at half price");
    auto* scroll =
        dynamic_cast<ui::ScrollView*>(stack().topViewController()->view()->findChildren<ui::ScrollView*>().value(0));
    ASSERT_NE(scroll, nullptr);
    // The title fades in linearly over 16 points of scroll from the fade start of 202, which the
    // last test checks: at 210 it is 8 of 16 in, so alpha is 0.5, and from 218 it stays 1.
    // settle() lets each scroll take effect before the read.
    for (auto [offset, alpha] : {std::pair{0.0, 0.0}, {202.0, 0.0}, {210.0, 0.5}, {218.0, 1.0}}) {
        scroll->setContentOffset(QPointF(0, offset));
        settle();
        EXPECT_DOUBLE_EQ(title.alpha(), alpha) << offset;
    }

    // One tap yields exactly one code scene, one nextOfferToken call and one generate_code event;
    // popping the screen must show the tab bar again.
    tap("redeemButton");
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"offerCode F1"}));
    stack().popViewController(false);
    settle();
    EXPECT_FALSE(tabBar->tabBar()->isHidden()) << "shown again once the screen has gone";
    EXPECT_EQ(services->log->count("offerCode.nextOfferToken"), 1u);
    EXPECT_NE(std::find_if(analytics.events().begin(), analytics.events().end(),
                           [](const std::string& e) { return e.starts_with("generate_code:"); }),
              analytics.events().end());
}

// An offer section's heading follows the language chosen while the screen is open.
TEST_F(OfferDetailsScreenTests, TheSectionHeadingsFollowALanguageChosenWhileTheScreenIsOpen)
{
    showDetails();
    EXPECT_EQ(text(find("offerOpenHoursTitle")), "OPENING HOURS");
    EXPECT_EQ(text(find("offerLocationTitle")), "LOCATION");
    // The headings change without reopening the screen; settle() lets the language change reach
    // the labels.
    tables.localize().setCurrentLanguage("de");
    settle();
    EXPECT_EQ(text(find("offerOpenHoursTitle")), "ÖFFNUNGSZEITEN");
    EXPECT_EQ(text(find("offerLocationTitle")), "ORT");
}

TEST_F(OfferDetailsScreenTests, BeforeTheOfferArrivesTheColumnIsEmptyUnderThePictureAndAboveTheFooter)
{
    // The subject holds the offer back until onNext below, so the screen is first laid out with no
    // offer at all.
    rx::PublishSubject<domain::OfferData> late;
    services->offers->onOfferData = [&late](const domain::OutletOffer&) { return late.asObservable(); };
    showDetails();
    auto* screen = stack().topViewController()->view();
    const auto shown = [&](const char* identifier) {
        auto* view = find(identifier);
        return view && view->isVisibleTo(screen);
    };
    // Only the header and the section titles wait for the offer; the picture and the redeem footer
    // are there from the start.
    const char* column[] = {"offerOutletName",       "offerOpenHoursTitle", "offerDescriptionTitle",
                            "offerClosestGateTitle", "offerLocationTitle",  "offerPolicyTitle"};
    for (const char* id : column)
        EXPECT_FALSE(shown(id)) << id << " before the offer";
    EXPECT_TRUE(shown("offerImage"));
    EXPECT_TRUE(shown("redeemButton"));
    screenshot("offer-details-late");

    late.onNext(offer);
    settle();
    for (const char* id : column)
        EXPECT_TRUE(shown(id)) << id << " once the offer came";
}

TEST_F(OfferDetailsScreenTests, AFailedRedemptionShowsOneAlertAndLeavesTheScreenAsItWas)
{
    // The token request fails, so the tap must stop before any code is stored and show a single
    // alert with one action.
    services->offerCode->onNextOfferToken = [] {
        return rx::Observable<domain::OfferToken>::error(std::make_exception_ptr(std::runtime_error("no token")));
    };
    showDetails();
    tap("redeemButton");
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(tabBar->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "Code not available");
    EXPECT_EQ(alert->message(), "We couldn't create a code for this offer. Please try again.");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions().front().title(), "Go back");
    EXPECT_TRUE(appNavigator->scenes.empty());
    EXPECT_TRUE(services->log->callsStartingWith("offerCode.storeOfferCode").empty());
    screenshot("offer-details-alert");
}

TEST_F(OfferDetailsScreenTests, TheFooterLiesOverThePageWhichEndsAtItsTop)
{
    showDetails();
    auto& controller = dynamic_cast<app::OfferDetailsViewController&>(*stack().topViewController());
    auto* screen = controller.view();
    auto& scroll = controller.scrollView();
    auto& footer = controller.redeemButton();
    EXPECT_EQ(footer.height(), 64);
    // The shared page check compares the screen, scroll view, footer and image; the fade start is
    // the offset at which the title's alpha begins to rise in the first test.
    expectPageUnderBar(*screen, scroll, footer, controller.imageView());
    EXPECT_EQ(app::OfferDetailsViewController::navigationBarFadeStart(), 202.0);
}

}  // namespace
