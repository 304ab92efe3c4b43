// The offer code on screen: the code as text and as a QR a scanner reads, and closing.
#include "App/Tests/Support/OfferScreenFixture.h"
#include "App/UI/OfferCode/OfferCodeNavigator.h"
#include "App/UI/OfferCode/OfferCodeView.h"
#include "App/UI/OfferCode/OfferCodeViewController.h"

#include "App/Shared/UI/Styles/Colors.h"

#include "PhoneUI/Views/ImageView.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;
using OfferCodeScreenTests = OfferScreenFixture;

TEST_F(OfferCodeScreenTests, OfferCodeShowsTheCodeAsTextAndAScannableQRAndCloses)
{
    // A plain controller is shown first so the stack has something to present the code over.
    show(std::make_shared<ui::ViewController>());
    const std::string code = "VT7Q2MXK91AB";
    auto navigator = std::make_shared<app::OfferCodeNavigator>(
        offerCode(code), detailedOffer("F1", domain::OfferCategory::spa), "Alpine Spa", appNavigator);
    // present() returning true shows the code was taken; waiting for the window and settling lets
    // layout finish before anything is read.
    ASSERT_TRUE(stack().present(navigator->start(), false));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    settle();

    EXPECT_EQ(text(find("OfferRedemptionMerchantNameLabel")), "Alpine Spa");
    EXPECT_EQ(text(find("OfferRedemptionDescriptionLabel")), "20% off fragrances");
    EXPECT_EQ(text(find("OfferRedemptionCodeLabel")), code);
    EXPECT_EQ(text(find("OfferRedemptionHeader")), "HOW TO REDEEM");
    EXPECT_EQ(text(find("OfferRedemptionInstructions")), "Show this code\n\nPay as usual");
    auto* qr = find<ui::ImageView>("OfferRedemptionCodeQRImage");
    ASSERT_NE(qr, nullptr);
    // The QR image is 231 by 231, and scanning it reads back the exact code text.
    EXPECT_EQ(qr->size(), QSize(231, 231));
    EXPECT_EQ(scan(*qr), code);
    // Showing the screen logs its screen view exactly once.
    EXPECT_EQ(std::count(analytics.events().begin(), analytics.events().end(), "screenView:screen_name=OFFER CODE"), 1);
    auto* close = find("OfferRedemptionCloseButton");
    ASSERT_NE(close, nullptr);
    // The close button's ink must be the secondary text colour.
    EXPECT_EQ(inkColor(*close), app::UIColor::VT::secondaryText().toQColor()) << "the X's tint";
    screenshot("offer-code");

    // Tapping close dismisses the code, and the navigator no longer holds its screen.
    tap("OfferRedemptionCloseButton");
    EXPECT_EQ(stack().presentedViewController(), nullptr);
    EXPECT_EQ(navigator->viewController(), nullptr) << "released once dismissed";
}

}  // namespace
