// The offers list, the offer details and the offer code in the app's navigation controller on
// Qt's offscreen platform, driven as a member would. Each writes a PNG.
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Offers/OfferEntities.h"
#include "App/Tests/Support/ScreenFixture.h"

#include "App/UI/OfferCode/OfferCodeNavigator.h"
#include "App/UI/OfferCode/OfferCodeView.h"
#include "App/UI/OfferCode/OfferCodeViewController.h"
#include "App/UI/OfferDetails/OfferDetailsNavigator.h"
#include "App/UI/OfferDetails/OfferDetailsViewController.h"
#include "App/UI/OffersList/OffersListCell.h"
#include "App/UI/OffersList/OffersListNavigator.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Views/MultipleBulletedLabel.h"

#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Testing/QRDecode.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/ScrollView.h"
#include "PhoneUI/Views/TabBar.h"
#include "Rx/Subjects/PublishSubject.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTest>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

using namespace app::testing;

// A picture as the data services deliver it: PNG bytes.
foundation::Data picture(QColor from, QColor to)
{
    // The picture is 640 by 360 pixels, filled with a diagonal gradient that runs from `from` at
    // the top left to `to` at the bottom right.
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 640, 360);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    // The painter is ended before saving so that the fill has finished on the image.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The PNG bytes are copied out of the QByteArray; its signed size is cast to std::size_t.
    return foundation::Data(bytes.constData(), std::size_t(bytes.size()));
}

// What a scanner reads from the view as drawn.
std::string scan(QWidget& view) { return ui::test::decodeQR(view.grab().toImage()); }

// The result is the label's attributed string if it has one, otherwise its plain text; a null
// view, a view that is not a label, or a label with neither text gives "".
std::string text(QWidget* view)
{
    auto* label = dynamic_cast<ui::Label*>(view);
    if (!label || !label->attributedText())
        return label && label->text() ? *label->text() : std::string();
    return label->attributedText()->string();
}

// The outlet id is "OUT-" plus the offer id, and `outlet` names the outlet. The title replaces
// detailedOffer's, while its description, policies, type and instructions are kept.
domain::OfferData offerAt(const std::string& id, domain::OfferCategory category, const std::string& outlet,
                          const std::string& title)
{
    const auto base = detailedOffer(id, category);
    return domain::OfferData(domain::OutletOffer("OUT-" + id, id, true), detailedOutlet("OUT-" + id, outlet),
                             domain::Offer(id, title, base.offerDescription(), base.policies(), base.type(),
                                           base.redemptionInstructions(), "", 20, category, foundation::Date(),
                                           foundation::Date(), true));
}

class OffersScreenTests : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // A signed-in member profile is published before any screen is built.
        services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(true)));
        // Each offer gets one image whose URL contains its id, so the image fake below can fail a
        // single offer by id.
        services->offers->onOfferImages = [](const std::string& offerId) {
            return rx::Observable<std::vector<domain::OfferImage>>::just(
                {domain::OfferImage("I-" + offerId, "https://pictures.example/" + offerId + ".png", offerId, 1)});
        };
        services->images->onData = [this](const foundation::URL& url) {
            // One offer has no picture to give: its row shows the category's placeholder.
            if (url.absoluteString().find("F2") != std::string::npos)
                return rx::Observable<foundation::Data>::error(std::make_exception_ptr(std::runtime_error("gone")));
            // Every other image is the same gradient PNG; the lambda reads brandPicture only when
            // called, and by then the member has been built.
            return rx::Observable<foundation::Data>::just(brandPicture);
        };
    }
    // A screen of the home tab, as reached from an airport's page, on screen before it is tapped.
    void showPushed(app::ScreenNavigatorType& navigator)
    {
        // A plain root controller is shown first so that the pushed screen sits above something in
        // the stack.
        show(std::make_shared<ui::ViewController>());
        push(navigator);
        // The test waits until the window is exposed, so that layout and geometry are real before
        // anything is measured.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The view named `identifier` on the screen shown, presented ones included; never one left
    // over from an earlier screen.
    template <class T = QWidget>
    T* onScreen(const std::string& identifier)
    {
        // The search starts at the window, not at one screen, so presented controllers such as
        // alerts and codes are found as well.
        return ui::test::findView<T>(identifier, window.get());
    }
    void tapOnScreen(const std::string& identifier)
    {
        auto* view = onScreen(identifier);
        // If the view is missing, the message names the identifier.
        ASSERT_NE(view, nullptr) << identifier;
        ui::test::tap(view);
        // The test settles after each tap so that the navigation and animations it starts are done
        // before anything is checked.
        settle();
    }

    // The same PNG serves every image request that does not fail.
    const foundation::Data brandPicture = picture(QColor(0x84, 0x71, 0x28), QColor(0x36, 0x35, 0x34));
};

TEST_F(OffersScreenTests, OffersListShowsThePlaceTheCountedHeadingAndRowsAndOpensATappedOffer)
{
    const domain::Airport airport("ZRH", "Zürich Airport", "Zürich", "Switzerland", true, true);
    // F9 is a dining offer, so a "Spa" list keeps only F1, F2 and F3 in the order given, which is
    // where the "(3)" in the heading comes from.
    services->offers->onOffersDataAtAirport = [](const std::string&) {
        return rx::Observable<std::vector<domain::OfferData>>::just(
            {offerAt("F1", domain::OfferCategory::spa, "Alpine Spa", "Massage of 30 minutes at half price"),
             offerAt("F9", domain::OfferCategory::dining, "Noodle Bar", "Free drink"),
             offerAt("F2", domain::OfferCategory::spa, "Calm Rooms", "A quiet room for an hour"),
             offerAt("F3", domain::OfferCategory::spa, "Skin Studio with an outlet name that is far too long to fit",
                     "Twenty percent off every facial treatment before your flight, any time of the day")});
    };
    services->airports->onAirport = [airport](const std::string&) { return rx::Observable<domain::Airport>::just(airport); };
    auto navigator = std::make_shared<app::OffersListNavigator>(
        services, appNavigator, domain::EitherAirportOrTerminal::airport(airport), "Spa");
    showPushed(*navigator);

    auto* screen = stack().topViewController()->view();
    auto* table = ui::test::findView<ui::TableView>("OffersListTableView", screen);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(text(onScreen("offersListTableHeaderAirportLabel")), "Zürich Airport");
    // The list is for a whole airport, not a terminal, so the terminal line is empty.
    EXPECT_EQ(text(onScreen("offersListTableHeaderTerminalLabel")), "");
    EXPECT_EQ(text(onScreen("offersListTableHeaderAllLoungesLabel")), "ALL SPA OFFERS (3)");
    // The navigation bar shows the airport code, not its name.
    EXPECT_EQ(app::navigationBarContent(*stack().topViewController())->titleLabel().text(), "ZRH");
    auto* header = table->tableHeaderView();
    // The header is sized for the table's current width, not left at a fixed height.
    EXPECT_EQ(header->height(), header->heightForWidth(table->width()));
    auto* airportName = ui::test::findView<ui::Label>("offersListTableHeaderAirportLabel", screen);
    auto* heading = ui::test::findView<ui::Label>("offersListTableHeaderAllLoungesLabel", screen);
    ASSERT_TRUE(airportName && heading);
    EXPECT_EQ(header->height(), 76 + airportName->height() + heading->height())
        << "a whole airport's list: the empty terminal line takes no height";
    EXPECT_EQ(rows<app::OffersListCell>(*table,
                                        [](app::OffersListCell& cell) {
                                            return cell.offerTitleLabel().attributedText()->string();
                                        }),
              (std::vector<std::string>{"Alpine Spa", "Calm Rooms",
                                        "Skin Studio with an outlet name that is far too long to fit"}));
    // Row 2 is the Skin Studio offer: its long outlet name is cut off, and the row stays at 116.
    auto* cell = dynamic_cast<app::OffersListCell*>(table->cellForRow(ui::IndexPath{2, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->height(), 116);
    EXPECT_TRUE(cell->offerTitleLabel().isTruncated());
    // Animations are finished so that the PNG shows the settled layout.
    ui::Animation::finishAll();
    screenshot("offers-list");

    // Row 1 is Calm Rooms, F2, whose picture failed to load; it still opens, and the selection is
    // cleared after the tap.
    ui::test::tap(table->cellForRow(ui::IndexPath{1, 0}));
    settle();
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"offerDetails F2"}));
}

class OfferDetailsScreenTests : public OffersScreenTests {
protected:
    void SetUp() override
    {
        OffersScreenTests::SetUp();
        // The fake returns the fixture's `offer` member as it stands at call time, whichever
        // outlet offer is asked for.
        services->offers->onOfferData = [this](const domain::OutletOffer&) {
            return rx::Observable<domain::OfferData>::just(offer);
        };
        services->offerToken->tokenCount.onNext(5);
        // No stored code: a new one is made from the next token with the configured alphabets.
        services->offerCode->onOfferCode = [](const std::string&) {
            return rx::Observable<domain::OfferCode>::error(std::make_exception_ptr(std::runtime_error("none")));
        };
        // The next token has id 1234, and storing a code hands back a code built from exactly the
        // arguments that were passed.
        services->offerCode->onNextOfferToken = [] {
            return rx::Observable<domain::OfferToken>::just(domain::OfferToken(1234, "device", false));
        };
        services->offerCode->onStoreOfferCode = [](const std::string& code, const std::string& offerID,
                                                   const std::string& outletID, std::int64_t tokenID) {
            return rx::Observable<domain::OfferCode>::just(
                domain::OfferCode(code, foundation::Date::now(), false, offerID, outletID, tokenID));
        };
    }
    void showDetails()
    {
        // No activity presenter is given (nullptr); the navigator is kept in the fixture so it
        // outlives this call.
        navigator = std::make_shared<app::OfferDetailsNavigator>(services, appNavigator, nullptr, offer.outletOffer());
        showPushed(*navigator);
    }

    // The description holds a blank-line paragraph break, and there are three policies and two
    // redemption instructions.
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
    EXPECT_EQ(text(onScreen("offerOutletName")), "Massage of 30 minutes at half price");
    EXPECT_EQ(text(onScreen("offerShortDescription")), "Alpine Spa");
    EXPECT_EQ(text(onScreen("offerOpenHoursTitle")), "OPENING HOURS");
    EXPECT_EQ(text(onScreen("offerClosestGateContent")), "Gate A12");
    auto* policies = onScreen<app::MultipleBulletedLabel>("offerPolicyContent");
    ASSERT_NE(policies, nullptr);
    EXPECT_EQ(policies->rows().size(), 3u);
    std::vector<std::pair<int, std::string>> column;
    // Each section's top edge is mapped into screen coordinates; the pairs sort by y first, so
    // is_sorted checks the order from top to bottom.
    for (const char* id : {"offerOutletName", "offerOpenHoursTitle", "offerDescriptionTitle", "offerClosestGateTitle",
                           "offerLocationTitle", "offerPolicyTitle"}) {
        auto* view = onScreen(id);
        ASSERT_TRUE(view && view->isVisibleTo(screen)) << id;
        column.emplace_back(view->mapTo(screen, QPoint(0, 0)).y(), id);
    }
    EXPECT_TRUE(std::is_sorted(column.begin(), column.end())) << "header, hours, description, gate, location, policies";
    auto* image = onScreen<ui::ImageView>("offerImage");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->height(), 210);
    EXPECT_TRUE(image->image().has_value());
    auto* footer = onScreen("redeemButton");
    ASSERT_NE(footer, nullptr);
    // The footer's container is 64 high, and Qt's bottom() is y plus height minus 1, so the
    // container ends on the screen's last row.
    EXPECT_EQ(footer->parentWidget()->height(), 64);
    EXPECT_EQ(footer->parentWidget()->geometry().bottom(), screen->height() - 1);
    EXPECT_TRUE(tabBar->tabBar()->isHidden()) << "the screen hides the tab bar";
    // The footer's point at y 64 maps to the window's height, so nothing, not even the tab bar,
    // lies below the footer.
    EXPECT_EQ(footer->parentWidget()->mapTo(window.get(), QPoint(0, 64)).y(), window->height());
    screenshot("offer-details");

    auto& title = app::navigationBarContent(*stack().topViewController())->titleLabel();
    EXPECT_EQ(title.attributedText()->string(), "Massage of 30 minutes at half price");
    auto* scroll = dynamic_cast<ui::ScrollView*>(stack().topViewController()->view()->findChildren<ui::ScrollView*>().value(0));
    ASSERT_NE(scroll, nullptr);
    // At offsets 0 and 202 the title is hidden, at 218 it is fully shown, and at 210 it is half
    // shown, which matches a straight ramp over those 16 points: (210 − 202) / 16 = 0.5.
    for (auto [offset, alpha] : {std::pair{0.0, 0.0}, {202.0, 0.0}, {210.0, 0.5}, {218.0, 1.0}}) {
        scroll->setContentOffset(QPointF(0, offset));
        settle();
        EXPECT_DOUBLE_EQ(title.alpha(), alpha) << offset;
    }

    tapOnScreen("redeemButton");
    // Redeeming asks the app navigator for the code scene of F1; the fake is not expected to
    // present anything.
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"offerCode F1"}));
    // The pop is unanimated, and the settle that follows lets the tab bar come back before it is
    // checked.
    stack().popViewController(false);
    settle();
    EXPECT_FALSE(tabBar->tabBar()->isHidden()) << "shown again once the screen has gone";
    // Exactly one token is taken for the one tap.
    EXPECT_EQ(services->log->count("offerCode.nextOfferToken"), 1u);
    EXPECT_NE(std::find_if(analytics.events().begin(), analytics.events().end(),
                           [](const std::string& e) { return e.starts_with("generate_code:"); }),
              analytics.events().end());
}

TEST_F(OfferDetailsScreenTests, BeforeTheOfferArrivesTheColumnIsEmptyUnderThePictureAndAboveTheFooter)
{
    // The subject holds the offer back until onNext; the lambda captures it by reference, and it
    // lives to the end of the test.
    rx::PublishSubject<domain::OfferData> late;
    services->offers->onOfferData = [&late](const domain::OutletOffer&) { return late.asObservable(); };
    showDetails();
    auto* screen = stack().topViewController()->view();
    const auto shown = [&](const char* identifier) {
        auto* view = onScreen(identifier);
        return view && view->isVisibleTo(screen);
    };
    const char* column[] = {"offerOutletName",       "offerOpenHoursTitle", "offerDescriptionTitle",
                            "offerClosestGateTitle", "offerLocationTitle",  "offerPolicyTitle"};
    for (const char* id : column)
        EXPECT_FALSE(shown(id)) << id << " before the offer";
    // The picture and the footer are laid out even before the data arrives.
    EXPECT_TRUE(shown("offerImage"));
    EXPECT_TRUE(shown("redeemButton"));
    screenshot("offer-details-late");

    // Once the offer is delivered and the screen has settled, every section must become visible.
    late.onNext(offer);
    settle();
    for (const char* id : column)
        EXPECT_TRUE(shown(id)) << id << " once the offer came";
}

TEST_F(OfferDetailsScreenTests, AFailedRedemptionShowsOneAlertAndLeavesTheScreenAsItWas)
{
    // Taking a token fails, so no code can be made.
    services->offerCode->onNextOfferToken = [] {
        return rx::Observable<domain::OfferToken>::error(std::make_exception_ptr(std::runtime_error("no token")));
    };
    showDetails();
    tapOnScreen("redeemButton");
    // The alert is presented from the tab bar controller, not from the pushed screen.
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(tabBar->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "Code not available");
    EXPECT_EQ(alert->message(), "We couldn't create a code for this offer. Please try again.");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions().front().title(), "Go back");
    EXPECT_TRUE(appNavigator->scenes.empty());
    // Without a token, storing a code is never attempted.
    EXPECT_TRUE(services->log->callsStartingWith("offerCode.storeOfferCode").empty());
    screenshot("offer-details-alert");
}

TEST_F(OffersScreenTests, OfferCodeShowsTheCodeAsTextAndAScannableQRAndCloses)
{
    show(std::make_shared<ui::ViewController>());
    const std::string code = "VT7Q2MXK91AB";
    auto navigator = std::make_shared<app::OfferCodeNavigator>(
        offerCode(code), detailedOffer("F1", domain::OfferCategory::spa), "Alpine Spa", appNavigator);
    // The code screen is presented unanimated over the plain root, and present() reports whether
    // that worked.
    ASSERT_TRUE(stack().present(navigator->start(), false));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    settle();

    EXPECT_EQ(text(onScreen("OfferRedemptionMerchantNameLabel")), "Alpine Spa");
    EXPECT_EQ(text(onScreen("OfferRedemptionDescriptionLabel")), "20% off fragrances");
    EXPECT_EQ(text(onScreen("OfferRedemptionCodeLabel")), code);
    EXPECT_EQ(text(onScreen("OfferRedemptionHeader")), "HOW TO REDEEM");
    EXPECT_EQ(text(onScreen("OfferRedemptionInstructions")), "Show this code\n\nPay as usual");
    auto* qr = onScreen<ui::ImageView>("OfferRedemptionCodeQRImage");
    ASSERT_NE(qr, nullptr);
    EXPECT_EQ(qr->size(), QSize(231, 231));
    // The QR is decoded from the pixels as drawn, and it must carry the same string as the text
    // label.
    EXPECT_EQ(scan(*qr), code);
    // Exactly one screen-view event is recorded for the code screen, not one per layout.
    EXPECT_EQ(std::count(analytics.events().begin(), analytics.events().end(), "screenView:screen_name=OFFER CODE"), 1);
    auto* close = onScreen("OfferRedemptionCloseButton");
    ASSERT_NE(close, nullptr);
    // The close button's ink is compared with the secondary text colour.
    EXPECT_EQ(inkColor(*close), app::UIColor::VT::secondaryText().toQColor()) << "the X's tint";
    screenshot("offer-code");

    tapOnScreen("OfferRedemptionCloseButton");
    EXPECT_EQ(stack().presentedViewController(), nullptr);
    // After dismissal the navigator no longer holds a controller.
    EXPECT_EQ(navigator->viewController(), nullptr) << "released once dismissed";
}

}  // namespace
