// The card and profile screens in the app's own tab bar and stack, offscreen, driven as a member
// would; each writes a PNG of itself. The card's view model runs on fakes of its use cases.
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Tests/Card/CardFakes.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/Card/CardViewController.h"
#include "App/UI/Card/CardViewModel.h"
#include "App/UI/Card/DMCBasicView.h"
#include "App/UI/Card/DMCDetailView.h"
#include "PhoneUI/Testing/QRDecode.h"

#include "Foundation/Clock.h"
#include "Foundation/Region.h"
#include "Foundation/Testing/TemporaryDirectory.h"

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

using namespace app::testing;

class CardScreenTests : public ScreenFixture {
protected:
    // The views of an earlier test's screens go at the next turn of the loop; before this test
    // looks for views by name, they must be gone.
    void SetUp() override
    {
        ScreenFixture::SetUp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::shared_ptr<app::CardViewController>
    showCard(const ProfileFields& fields, bool isDismissible = false,
             rx::SchedulerPtr turnOverScheduler = nullptr)
    {
        // The profile is pushed before the view model exists, so it is already current when the
        // view model binds. A test can delay delivery through deliverOn.
        profileUseCase->profiles.onNext(fields.profile());
        // Without its own scheduler, the turn-over runs on turnOverClock. The pass library writes
        // into this test's temporary folder.
        viewModel = app::CardViewModel::make(profileUseCase, loginUseCase, packageUseCase, webUseCase, navigator,
                                             isDismissible,
                                             turnOverScheduler ? std::move(turnOverScheduler) : turnOverClock,
                                             std::make_shared<app::MembershipPassLibrary>(passFolder.path().string()));
        auto controller = app::CardViewController::make(viewModel, false);
        show(controller);
        return controller;
    }

    // Fixes the locale and time zone, so that dates and labels render the same on any machine.
    foundation::ScopedRegion region{foundation::Region{"en_GB", "UTC"}};
    // Unless a test gives its own, virtual time that never moves: on a loaded machine the real
    // 1.0 s turn-over could flip the card between two checks of a test that turns it by hand.
    std::shared_ptr<rx::TestScheduler> turnOverClock = std::make_shared<rx::TestScheduler>(0, 0.001);
    std::shared_ptr<FakeProfileUseCase> profileUseCase = std::make_shared<FakeProfileUseCase>();
    std::shared_ptr<FakeLoginUseCase> loginUseCase = std::make_shared<FakeLoginUseCase>();
    std::shared_ptr<FakePackageUseCase> packageUseCase = std::make_shared<FakePackageUseCase>();
    std::shared_ptr<FakeWebViewUseCase> webUseCase = std::make_shared<FakeWebViewUseCase>();
    std::shared_ptr<RecordingCardNavigator> navigator = std::make_shared<RecordingCardNavigator>();
    foundation::testing::TemporaryDirectory passFolder;
    std::shared_ptr<app::CardViewModel> viewModel;
};

TEST_F(CardScreenTests, AValidCardShowsItsFrontThenItsScannableBack)
{
    ProfileFields fields;
    fields.title = "Ms";
    fields.forename = "Amélie";
    fields.surname = "Hartmann";
    fields.dmcBarcode = "LP4410220177810001";
    // The card is not dismissible by default, as in the card tab, so no close button is expected.
    showCard(fields);
    auto* front = find<app::DMCBasicView>("dmcBasicView");
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->isVisible());
    EXPECT_TRUE(find<ui::Button>("addToWalletBasicDMC")->isVisible());
    EXPECT_TRUE(find<ui::Button>("flipBasicDMC")->isVisible());
    EXPECT_EQ(inkColor(*find<ui::Button>("flipBasicDMC")), app::UIColor::VT::primary().toQColor()) << "its tint";
    EXPECT_FALSE(find<ui::View>("dmcExpiredView")->isVisible());
    EXPECT_EQ(find<ui::Label>("Member Name-Value")->attributedText()->string(), "Ms Amélie Hartmann");
    // Exactly one screen view is reported for a valid card.
    EXPECT_EQ(analytics.events(), std::vector<std::string>{"screenView:screen_name=DIGITAL MEMBERSHIP CARD"});
    EXPECT_EQ(find<ui::View>("dmcViewClosebutton"), nullptr) << "the card tab has no close button";
    screenshot("card_front");

    tap("flipBasicDMC");
    // finishAll ends the flip animation at once, and settle runs the queued work, so visibility
    // can be checked without waiting.
    ui::Animation::finishAll();
    settle();
    auto* back = find<app::DMCDetailView>("dmcDetailedView");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_FALSE(front->isVisible());
    auto* qr = find<ui::ImageView>("qrCodeDetailDMC");
    ASSERT_TRUE(qr->image().has_value());
    EXPECT_EQ(qr->geometry().size(), QSize(140, 140));
    // The QR image is rendered at the view's 140 by 140 size and decoded back. It must give the
    // barcode string unchanged.
    EXPECT_EQ(ui::test::decodeQR(qr->image()->toQImage(QSizeF(140, 140), 1, false)), "LP4410220177810001");
    EXPECT_EQ(inkColor(*find<ui::Button>("flipDetailDMC")), app::UIColor::VT::primary().toQColor()) << "its tint";
    screenshot("card_back");

    tap("flipDetailDMC");
    ui::Animation::finishAll();
    settle();
    // The same front view is reused, so the pointer taken before the first flip is still the one
    // that shows.
    EXPECT_TRUE(front->isVisible());
    EXPECT_FALSE(back->isVisible());
}

TEST_F(CardScreenTests, AnExpiredCardShowsTheExpiryLineAndTheStripLeadsToTheRenewalPage)
{
    ProfileFields fields;
    // An expiry long past makes the card expired: the wallet and flip buttons hide, and the
    // expired strip shows.
    fields.membershipExpiryDate = utc(2023, 1, 31, 23, 59);
    // Dismissible, so this card does have a close button to tap.
    showCard(fields, true);
    EXPECT_FALSE(find<ui::Button>("addToWalletBasicDMC")->isVisible());
    EXPECT_FALSE(find<ui::Button>("flipBasicDMC")->isVisible());
    EXPECT_TRUE(find<ui::View>("dmcExpiredView")->isVisible());
    EXPECT_EQ(find<ui::Label>("Expiry Date-Value")->attributedText()->string(), "EXPIRED");
    EXPECT_EQ(analytics.events(), std::vector<std::string>{"screenView:screen_name=EXPIRED DMC"});
    EXPECT_EQ(inkColor(*find<ui::Button>("dmcViewClosebutton")), app::UIColor::VT::secondaryText().toQColor())
        << "the X's tint";
    screenshot("card_expired");

    tap("dmcExpiredLink");
    tap("dmcViewClosebutton");
    // Both taps go through the navigator, in tap order. The strip hands over the renewal address
    // rather than opening it itself.
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"open https://example.com/expiredDMC", "close"}));
}

// As when other screens left work queued on the main loop: the profile reaches the card only
// after its first layout and its will-appear notice.
TEST_F(CardScreenTests, AProfileThatComesAfterTheCardAppearedFillsItsLinesAndTheCardStillTurnsOver)
{
    // Profile delivery and the turn-over share this scheduler, so neither happens until the test
    // advances it.
    auto busyLoop = std::make_shared<rx::TestScheduler>(0, 0.001);
    profileUseCase->deliverOn = busyLoop;
    ProfileFields fields;
    fields.forename = "Amélie";
    fields.surname = "Hartmann";
    fields.membershipNumber = "4410 2201 7781";
    showCard(fields, false, busyLoop);
    auto* front = find<app::DMCBasicView>("dmcBasicView");
    ASSERT_NE(front, nullptr);

    // Tick 1 delivers the profile only after the controller has done its first layout and
    // appearance.
    busyLoop->advanceTo(1);
    settle();
    // fields.title is left unset, so "Ms" comes from the ProfileFields default.
    for (const auto& [line, value] : std::vector<std::pair<std::string, std::string>>{
             {"Member Name-Value", "Ms Amélie Hartmann"}, {"Membership Number-Value", "4410 2201 7781"}}) {
        auto* label = find<ui::Label>(line);
        ASSERT_NE(label, nullptr) << line;
        ASSERT_TRUE(label->attributedText()) << line;
        EXPECT_EQ(label->attributedText()->string(), value);
        // The label's height must fit its text at its current width, which takes a new layout
        // after the late text arrived.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << line << " has room for its value";
        EXPECT_GT(label->height(), 0) << line;
    }
    EXPECT_TRUE(find<ui::Button>("flipBasicDMC")->isVisible()) << "judged valid once the profile came";
    screenshot("card_front_late_profile");

    // Tick 1100 is more than one second after the profile came at tick 1, so the automatic
    // turn-over has run by now.
    busyLoop->advanceTo(1100);
    ui::Animation::finishAll();
    settle();
    auto* back = find<app::DMCDetailView>("dmcDetailedView");
    ASSERT_NE(back, nullptr) << "turned over a second after it was bound";
    EXPECT_TRUE(back->isVisible());
    EXPECT_FALSE(front->isVisible());
}

}  // namespace
