// The card's view model on virtual time: its lines, validity judged by the UTC day, the code it
// lets the back show, the automatic turn-over a second after binding, and its commands, the
// wallet flow included (real pass packages, a pass library in a temporary folder).
#include "App/Tests/Card/CardFakes.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/UI/Card/CardViewModel.h"

#include "Foundation/Clock.h"
#include "Foundation/Region.h"
#include "Foundation/Testing/TemporaryDirectory.h"

#include "PhoneUI/Tests/PassPackage.h"
#include "PhoneUI/Wallet/PassLibrary.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace app::testing;
using app::DMCMode;
using foundation::Date;
using Text = std::optional<std::string>;

// The analytics line that a successful wallet step reports, whether the pass goes to the add
// screen or its stored address opens.
const std::string addToWalletEvent = "screenView:screen_name=ADD TO APPLE WALLET";

// Each test builds view models by hand on the fakes. The scheduler gives virtual time both for the
// turn-over and for stamping mode changes.
class CardViewModelTests : public ::testing::Test {
protected:
    std::shared_ptr<app::CardViewModel> makeViewModel(bool isDismissible = false)
    {
        // The pass library lives in this test's temporary folder, so stored passes never carry
        // over between tests.
        return app::CardViewModel::make(profileUseCase, loginUseCase, packageUseCase, webUseCase, navigator,
                                        isDismissible, scheduler,
                                        std::make_shared<app::MembershipPassLibrary>(passFolder.path().string()));
    }
    // Profiles go through the fake's subject, so a later call also reaches view models that are
    // already built.
    void setProfile(const ProfileFields& fields) { profileUseCase->profiles.onNext(fields.profile()); }
    void setNow(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        // Hour, minute and second default to zero, so setNow(2025, 5, 20) is midnight UTC.
        clock->set(utc(year, month, day, hour, minute, second));
    }
    // The side changes with the virtual millisecond at which each arrived.
    std::shared_ptr<std::vector<std::pair<rx::TestTime, DMCMode>>> recordSwitches(app::CardViewModel& viewModel)
    {
        auto switches = std::make_shared<std::vector<std::pair<rx::TestTime, DMCMode>>>();
        // Stamps each mode with scheduler->clock() at the moment it is emitted. The bag keeps the
        // subscription alive until the fixture ends.
        viewModel.switchMode()
            .subscribe([this, switches](DMCMode mode) { switches->emplace_back(scheduler->clock(), mode); })
            .disposed(bag);
        // Held by a shared pointer, so the vector outlives this call and the subscription can keep
        // writing to it.
        return switches;
    }
    // The action's result is discarded. Executing it is what makes the view model judge validity
    // and possibly start the turn-over.
    void appear(app::CardViewModel& viewModel) { (void)viewModel.willAppearAction().execute(rx::Unit()); }

    AppTables tables;
    foundation::ScopedRegion region{foundation::Region{"en_GB", "UTC"}};
    std::shared_ptr<foundation::TestClock> clock = std::make_shared<foundation::TestClock>();
    // Declared after clock, because members initialize in declaration order and clock must already
    // exist here.
    foundation::ScopedClock scopedClock{clock};
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>(0, 0.001);
    std::shared_ptr<FakeProfileUseCase> profileUseCase = std::make_shared<FakeProfileUseCase>();
    std::shared_ptr<FakeLoginUseCase> loginUseCase = std::make_shared<FakeLoginUseCase>();
    std::shared_ptr<FakePackageUseCase> packageUseCase = std::make_shared<FakePackageUseCase>();
    std::shared_ptr<FakeWebViewUseCase> webUseCase = std::make_shared<FakeWebViewUseCase>();
    std::shared_ptr<RecordingCardNavigator> navigator = std::make_shared<RecordingCardNavigator>();
    foundation::testing::TemporaryDirectory passFolder;
    AnalyticsRecorder analytics;
    rx::DisposeBag bag;
};

// The latest value of a line.
Text latest(const app::DMCInfoViewModelType& row)
{
    Text last;
    // Subscribing and disposing at once reads the value the row emits on subscription. If none
    // comes, the result stays nullopt.
    row.value().subscribe([&last](const Text& value) { last = value; }).dispose();
    return last;
}

TEST_F(CardViewModelTests, LinesCarryFixedTitlesAndTheProfileAsStored)
{
    setNow(2024, 6, 1);
    ProfileFields fields;
    fields.title = "";
    setProfile(fields);
    auto viewModel = makeViewModel();

    EXPECT_EQ(viewModel->memberNameViewModel()->title(), "Member Name");
    // Title, forename and surname are joined with single spaces, so the empty title leaves a
    // leading blank.
    EXPECT_EQ(latest(*viewModel->memberNameViewModel()), " Ann Lee") << "an empty title is kept, not trimmed";
    EXPECT_EQ(viewModel->memberNumberViewModel()->title(), "Membership Number");
    EXPECT_EQ(latest(*viewModel->memberNumberViewModel()), "4410 0000 0001");
    EXPECT_EQ(viewModel->creationDateViewModel()->title(), "Digital Card Creation Date");
    // Dates show as day, short month name and year in the en_GB region.
    EXPECT_EQ(latest(*viewModel->creationDateViewModel()), "5 Mar 2019");
    EXPECT_EQ(viewModel->membershipExpiryViewModel()->title(), "Membership Expiry Date");
    EXPECT_EQ(latest(*viewModel->membershipExpiryViewModel()), "31 Mar 2030");
    EXPECT_EQ(viewModel->expiredViewModel()->title(), "Expiry Date");
    // The expired row says EXPIRED and is styled as an error even here, where the expiry in 2030
    // is still ahead.
    EXPECT_EQ(latest(*viewModel->expiredViewModel()), "EXPIRED");
    EXPECT_TRUE(viewModel->expiredViewModel()->isError());
    EXPECT_FALSE(viewModel->memberNameViewModel()->isError());

    // A missing profile empties the lines instead of keeping the last values.
    profileUseCase->profiles.onNext(std::nullopt);
    EXPECT_EQ(latest(*viewModel->memberNameViewModel()), std::nullopt);
    EXPECT_EQ(latest(*viewModel->creationDateViewModel()), std::nullopt);
}

// One row of the table: the expected validity and the code the back may show.
struct ValidityCase {
    const char* situation;
    std::optional<Date> expiry;
    Text barcode;
    bool valid;
    Text code;
};

TEST_F(CardViewModelTests, ValidityAndCodeFollowTheUTCDayOfTheExpiryAtEachAppearance)
{
    setNow(2025, 5, 20, 12, 30);
    // Now is 12:30 UTC on 20 May 2025, and only the day counts. An expiry at 00:00 that day is
    // valid although the instant has passed, while 23:59:59 the day before is not.
    const std::vector<ValidityCase> cases{
        {"expires at 00:00 UTC today", utc(2025, 5, 20), "LP-1", true, "LP-1"},
        {"expires at 23:59:59 UTC yesterday", utc(2025, 5, 19, 23, 59, 59), "LP-1", false, {}},
        {"expires at 23:59 UTC today", utc(2025, 5, 20, 23, 59), "LP-1", true, "LP-1"},
        {"expires years ahead", utc(2031, 1, 1), "LP-1", true, "LP-1"},
        {"no expiry date", std::nullopt, "LP-1", false, {}},
        {"valid with an empty code", utc(2031, 1, 1), "", true, {}},
        {"valid without a code", utc(2031, 1, 1), std::nullopt, true, {}},
        {"a single blank is a code", utc(2031, 1, 1), " ", true, " "},
    };
    // A missing expiry is invalid. An empty or missing barcode yields no code, and a single blank
    // is kept as a code.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        ProfileFields fields;
        fields.membershipExpiryDate = c.expiry;
        fields.dmcBarcode = c.barcode;
        setProfile(fields);
        auto viewModel = makeViewModel();
        std::vector<bool> validity;
        // A non-null start value tells an absent emission apart from an emitted nullopt.
        Text code = "unset";
        viewModel->isDMCValid().subscribe([&validity](bool valid) { validity.push_back(valid); }).disposed(bag);
        viewModel->dmcBarCode().subscribe([&code](const Text& text) { code = text; }).disposed(bag);
        EXPECT_TRUE(validity.empty()) << "nothing before the screen appears";
        appear(*viewModel);
        EXPECT_EQ(validity, std::vector<bool>{c.valid});
        EXPECT_EQ(code, c.code);
        // The lambdas capture this iteration's locals by reference. Replacing the bag disposes
        // their subscriptions before those locals go away.
        bag = rx::DisposeBag();
    }
}

TEST_F(CardViewModelTests, ValidityIsJudgedAtEachAppearanceAndFalseWithoutAProfile)
{
    // At 23:59:59 on the expiry day the card is still valid. At midnight the next day it is not,
    // and with no profile validity is false.
    setNow(2025, 5, 20, 23, 59, 59);
    ProfileFields fields;
    fields.membershipExpiryDate = utc(2025, 5, 20);
    setProfile(fields);
    auto viewModel = makeViewModel();
    std::vector<bool> validity;
    viewModel->isDMCValid().subscribe([&validity](bool valid) { validity.push_back(valid); }).disposed(bag);
    appear(*viewModel);
    setNow(2025, 5, 21);
    appear(*viewModel);
    profileUseCase->profiles.onNext(std::nullopt);
    appear(*viewModel);
    EXPECT_EQ(validity, (std::vector<bool>{true, false, false}));
}

TEST_F(CardViewModelTests, AValidCardTurnsToItsBackOneSecondAfterBindingOnce)
{
    setNow(2025, 5, 20);
    auto viewModel = makeViewModel();
    std::vector<DMCMode> initial;
    viewModel->initialMode().subscribe([&initial](DMCMode mode) { initial.push_back(mode); }).disposed(bag);
    // The card screen watches the sides from 100 on.
    std::shared_ptr<std::vector<std::pair<rx::TestTime, DMCMode>>> switches;
    (void)scheduler->scheduleAt(100, [&] { switches = recordSwitches(*viewModel); });
    (void)scheduler->scheduleAt(300, [&] { appear(*viewModel); });
    // Subscription at 100, appearance at 300. The turn-over counts from the subscription, so it
    // falls due at 1100, not 1300.
    scheduler->advanceTo(1099);
    EXPECT_TRUE(switches->empty());
    scheduler->advanceTo(1100);
    EXPECT_EQ(*switches, (std::vector<std::pair<rx::TestTime, DMCMode>>{{1100, DMCMode::detail}}));
    // Later appearances of a valid card leave the side alone; there is no second turn-over.
    (void)scheduler->scheduleAt(2000, [&] { appear(*viewModel); });
    scheduler->advanceTo(5000);
    EXPECT_EQ(switches->size(), 1u);
    // initialMode emits the front once, whatever happens later.
    EXPECT_EQ(initial, std::vector<DMCMode>{DMCMode::basic});
}

TEST_F(CardViewModelTests, NoTurnOverForAnExpiredCardOrAFirstAppearanceAfterTheSecond)
{
    setNow(2025, 5, 20);
    ProfileFields expired;
    expired.membershipExpiryDate = utc(2024, 1, 1);
    setProfile(expired);
    auto expiredCard = makeViewModel();
    auto expiredSwitches = recordSwitches(*expiredCard);
    (void)scheduler->scheduleAt(200, [&] { appear(*expiredCard); });

    profileUseCase = std::make_shared<FakeProfileUseCase>();
    // A fresh fake for the second card, which is bound at tick 0 but first appears at 1500, past
    // the one-second mark, so it never turns.
    auto lateCard = makeViewModel();
    auto lateSwitches = recordSwitches(*lateCard);
    (void)scheduler->scheduleAt(1500, [&] { appear(*lateCard); });
    scheduler->advanceTo(4000);

    // The invalid card is sent to its front at the appearance; that first assignment arrives
    // although the front already shows.
    EXPECT_EQ(*expiredSwitches, (std::vector<std::pair<rx::TestTime, DMCMode>>{{200, DMCMode::basic}}));
    EXPECT_TRUE(lateSwitches->empty());
}

TEST_F(CardViewModelTests, FlipTurnsOverEachTimeAndSigningOutReturnsToTheFront)
{
    auto viewModel = makeViewModel();
    auto switches = recordSwitches(*viewModel);
    (void)viewModel->flipAction().execute(rx::Unit());
    (void)viewModel->flipAction().execute(rx::Unit());
    (void)viewModel->flipAction().execute(rx::Unit());
    // Three flips alternate detail, basic, detail from the front. Signing out then sends the card
    // back to basic.
    loginUseCase->signedIn.onNext(false);
    std::vector<DMCMode> sides;
    for (const auto& [time, mode] : *switches)
        sides.push_back(mode);
    EXPECT_EQ(sides, (std::vector<DMCMode>{DMCMode::detail, DMCMode::basic, DMCMode::detail, DMCMode::basic}));
}

TEST_F(CardViewModelTests, CloseAndExpiredCommandsGoThroughTheNavigator)
{
    auto modal = makeViewModel(true);
    // The close button follows isDismissible.
    EXPECT_TRUE(modal->showCloseButton());
    EXPECT_FALSE(makeViewModel(false)->showCloseButton());

    (void)modal->closeAction().execute(rx::Unit());
    (void)modal->expiredAction().execute(rx::Unit());
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"close", "open https://example.com/expiredDMC"}));
    // Only the expired link is reported; close reports nothing.
    EXPECT_EQ(analytics.events(), std::vector<std::string>{"screenView:screen_name=EXPIRED DMC LINK"});

    // Without the page's address nothing opens and nothing is reported.
    navigator->calls.clear();
    analytics.clear();
    // With the web use case failing, there is no renewal address to open.
    webUseCase->fails = true;
    (void)modal->expiredAction().execute(rx::Unit());
    EXPECT_TRUE(navigator->calls.empty());
    EXPECT_TRUE(analytics.events().empty());
}

TEST_F(CardViewModelTests, AFailedPackageOrBytesThatAreNoPassShowTheWalletAlertAndReportNothing)
{
    // The localized failure message, prefixed as the recording navigator writes an alert.
    const std::string alert = "alert " + app::localized("addToWallet.fail.error");
    auto viewModel = makeViewModel();

    packageUseCase->package = [] {
        return rx::Single<foundation::Data>::error(std::make_exception_ptr(std::runtime_error("offline")));
    };
    (void)viewModel->addToWalletAction().execute(rx::Unit());
    // The activity indicator brackets the fetch, and the alert comes only after it is hidden.
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"show", "hide", alert}));

    navigator->calls.clear();
    // Bytes that do not form a pass end the same way as a failed download.
    packageUseCase->package = [] { return rx::Single<foundation::Data>::just(foundation::Data::fromString("PK?")); };
    (void)viewModel->addToWalletAction().execute(rx::Unit());
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"show", "hide", alert}));
    EXPECT_TRUE(analytics.events().empty());
}

TEST_F(CardViewModelTests, ANewPassGoesToTheAddPassScreenAndAStoredOneOpensAtItsAddress)
{
    // A real pass package built from the test pass files, handed over as one Data value.
    const QByteArray package = passpackage::package(passpackage::passFiles());
    packageUseCase->package = [package] {
        return rx::Single<foundation::Data>::just(foundation::Data(package.constData(), std::size_t(package.size())));
    };
    auto viewModel = makeViewModel();

    (void)viewModel->addToWalletAction().execute(rx::Unit());
    ASSERT_EQ(navigator->calls, (std::vector<std::string>{"show", "hide", "addPass"}));
    ASSERT_EQ(navigator->passes.size(), 1u);
    // The pass handed on is the one parsed from the package, with that package's serial number.
    EXPECT_EQ(navigator->passes[0]->serialNumber(), "00012345");
    EXPECT_EQ(analytics.events(), std::vector<std::string>{addToWalletEvent});

    // Once the member has added it, the wallet already holds it: its address opens instead.
    ui::PassLibrary library(QString::fromStdString(passFolder.path().string()));
    // Adds the pass to the same folder the view model's library reads, so the next action finds it
    // stored.
    ASSERT_TRUE(library.addPass(*navigator->passes[0]));
    navigator->calls.clear();
    (void)viewModel->addToWalletAction().execute(rx::Unit());
    // The expected address is the fully encoded form of the library's URL for that pass.
    const auto expected = "open " + library.passURL(*navigator->passes[0])->toString(QUrl::FullyEncoded).toStdString();
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"show", "hide", expected}));
    // The screen-view event is reported again when the stored pass's address opens.
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{addToWalletEvent, addToWalletEvent}));
}

}  // namespace
