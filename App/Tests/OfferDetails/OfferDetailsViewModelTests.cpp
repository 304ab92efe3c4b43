// The offer details view model: the sections' streams from one shared offer and outlet, the brand
// picture with its category placeholder, and the redemption with its activity view, code screen,
// alert and event, on the test scheduler.
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/OfferEntities.h"

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/Assembly.h"
#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/UI/OfferDetails/OfferDetailsViewModel.h"

#include "Rx/Operators/Do.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace app::testing;
using rx::TestTime;

// Every call the redemption makes, with the virtual time it was made at.
struct CallLog {
    // The scheduler supplies the virtual clock, so each line starts with the time it was logged,
    // e.g. "300 code F1 OUT1 F1"; all fakes share one log, so their calls interleave in the order
    // they happened.
    std::shared_ptr<rx::TestScheduler> scheduler;
    std::vector<std::string> lines;
    void add(const std::string& line) { lines.push_back(std::to_string(scheduler->clock()) + " " + line); }
};

// Each stream defaults to never, so nothing loads unless a test assigns the member; the getters
// return whatever is assigned when the view model asks, so tests assign before makeViewModel.
struct FakeOfferDetails final : domain::FetchOfferDetailsUseCaseType {
    rx::Observable<domain::Offer> offer() const override { return offers; }
    rx::Observable<domain::Outlet> outlet() const override { return outlets; }
    rx::Observable<foundation::Data> image() const override { return images; }
    rx::Observable<domain::Offer> offers = rx::Observable<domain::Offer>::never();
    rx::Observable<domain::Outlet> outlets = rx::Observable<domain::Outlet>::never();
    rx::Observable<foundation::Data> images = rx::Observable<foundation::Data>::never();
};

struct FakeOfferCode final : domain::OfferCodeUseCaseType {
    rx::Observable<domain::OfferCode> offerCode(const domain::Offer& offer, const domain::Outlet& outlet,
                                                const domain::OutletOffer& outletOffer) override
    {
        // Copying the shared log into the lambda keeps it alive without capturing this.
        auto log = this->log;
        const std::string line = "code " + offer.offerId() + " " + outlet.outletId() + " " + outletOffer.offerId();
        // The line is logged on subscription, not on this call, so its time is when the redemption
        // actually starts the code request.
        return codes.do_({.onSubscribe = [log, line] { log->add(line); }});
    }
    std::shared_ptr<CallLog> log;
    rx::Observable<domain::OfferCode> codes = rx::Observable<domain::OfferCode>::never();
};

struct FakeOfferToken final : domain::OfferTokenUseCaseType {
    // The token check itself is not logged; only what follows it shows its outcome.
    rx::Single<bool> hasTokens() override { return rx::Single<bool>::fromTrusted(tokens); }
    rx::Completable topupOfferTokens(const std::string& deviceID) override
    {
        // Logged at the call with the device ID the view model passes, so a missing top-up line
        // means topupOfferTokens was not called.
        log->add("topup " + deviceID);
        return rx::Completable::fromTrusted(topup);
    }
    rx::Observable<rx::Unit> observeAndTopupOfferTokensIfNeeded(const std::string&) override
    {
        return rx::Observable<rx::Unit>::never();
    }
    std::shared_ptr<CallLog> log;
    rx::Observable<bool> tokens = rx::Observable<bool>::never();
    // The default is a top-up that neither completes nor fails, which the last test relies on.
    rx::Observable<rx::Never> topup = rx::Observable<rx::Never>::never();
};

// Logs each navigation call with its arguments, so the expected lines show what the redemption
// asked for and when.
struct RecordingNavigator final : app::OfferDetailsNavigatorType {
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    void navigateTo(const domain::OfferCode& offerCode, const domain::Offer& with,
                    const std::string& merchantName) override
    {
        log->add("navigate " + offerCode.code() + " " + with.offerId() + " " + merchantName);
    }
    void showErrorAlert(const std::string& with, const std::string& message) override
    {
        log->add("alert " + with + " | " + message);
    }
    void showError(const std::exception_ptr& error) override
    {
        // Rethrowing is how the message of the stored exception is read; the logged line is "error
        // " followed by what().
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            log->add(std::string("error ") + failure.what());
        }
    }
    void showActivityIndicator() override { log->add("show"); }
    void hideActivityIndicator() override { log->add("hide"); }
    std::shared_ptr<CallLog> log;
};

// Adds each analytics event to the call log, so its place among the calls shows.
struct EventLog final : app::AnalyticsTracker {
    std::shared_ptr<CallLog> log;
    void track(const app::AnalyticsEvent& event) override
    {
        // One line per event: the name, then each parameter as key=value in the order params()
        // yields them, as in the event string below.
        std::string line = "event " + event.name();
        for (const auto& [key, value] : event.params())
            line += " " + key + "=" + value;
        log->add(line);
    }
};

// Plays `events` from each subscription: those at time 0 at once, as the services deliver what
// they hold, the rest on the test scheduler.
template <class T>
rx::Observable<T> play(rx::TestScheduler& scheduler, const std::vector<rx::Recorded<rx::Event<T>>>& events)
{
    // Events at time 0 go to now and the rest to later; ended records whether a time-0 event was
    // an error or a completion.
    std::vector<rx::Event<T>> now;
    std::vector<rx::Recorded<rx::Event<T>>> later;
    bool ended = false;
    for (const auto& event : events) {
        if (event.time == 0) {
            now.push_back(event.value);
            ended = ended || !event.value.isNext();
        } else {
            later.push_back(event);
        }
    }
    // Emits the time-0 events synchronously on each subscription; if none of them ended the
    // stream, it completes so that concat moves on to the later events.
    auto immediate = rx::Observable<T>::create([now, ended](rx::AnyObserver<T> observer) {
        for (const auto& event : now)
            observer.on(event);
        if (!ended)
            observer.onCompleted();
        return rx::Disposable::empty();
    });
    // A stream that already ended at time 0 drops any later events.
    if (ended)
        return immediate;
    // Later events come from a cold observable, so their times count from the subscription: a
    // top-up of {completed(40)} subscribed at 300 completes at 340, as TopUpNeeded expects.
    return immediate.concat(scheduler.createColdObservable<T>(later));
}

std::exception_ptr failure(const char* what)
{
    return std::make_exception_ptr(std::runtime_error(what));
}

class OfferDetailsViewModelTests : public ::testing::Test {
protected:
    // The analytics service is shared global state, so the constructor swaps its trackers for the
    // call log's tracker and the destructor puts the saved ones back, keeping events from leaking
    // between tests.
    OfferDetailsViewModelTests() : previousTrackers_(app::Assembly::analyticsService().analyticsTracers)
    {
        tracker->log = log;
        app::Assembly::analyticsService().analyticsTracers = {tracker};
        codeUseCase->log = log;
        tokenUseCase->log = log;
        navigator->log = log;
    }
    ~OfferDetailsViewModelTests() override { app::Assembly::analyticsService().analyticsTracers = previousTrackers_; }

    // The device ID provider returns the given optional each time it is called; nullopt is the
    // NoDeviceIdentifier case.
    std::shared_ptr<app::OfferDetailsViewModel> makeViewModel(std::optional<std::string> deviceID = "device-1")
    {
        return app::OfferDetailsViewModel::make(details, codeUseCase, tokenUseCase,
                                                domain::OutletOffer("OUT1", "F1", true), navigator,
                                                [deviceID] { return deviceID; });
    }
    // A stream that gives its one value at once and then never ends, as the offer and outlet do.
    template <class T>
    rx::Observable<T> loaded(T value)
    {
        // The completion at 100000 lies past every advanceTo in these tests, so the stream gives
        // its value at subscription and then stays open.
        return play<T>(*scheduler, {rx::next<T>(0, std::move(value)), rx::completed<T>(100000)});
    }
    void loadOfferAndOutlet(domain::OfferCategory category = domain::OfferCategory::spa)
    {
        details->offers = loaded(detailedOffer("F1", category));
        details->outlets = loaded(detailedOutlet("OUT1"));
    }
    // Work at a virtual time.
    void at(rx::TestTime time, std::function<void()> work)
    {
        // Disposed with the bag, so scheduled work that has not yet run is dropped when the
        // fixture goes.
        scheduler->scheduleAt(time, std::move(work)).disposed(bag);
    }
    void tapAt(TestTime time, app::OfferDetailsViewModel& viewModel)
    {
        // The action is fetched now and executed at the given time; any error of that execution is
        // logged as "action failed", which is how a refused second tap shows.
        auto action = viewModel.redeemOfferAction();
        at(time, [this, action] {
            action.execute(rx::Unit())
                .subscribe([](const rx::Unit&) {}, [this](std::exception_ptr) { log->add("action failed"); })
                .disposed(bag);
        });
    }

    app::testing::AppTables tables;
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>(0, 1.0, false);
    // Built from the same scheduler, so its times are the virtual clock.
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>(CallLog{scheduler, {}});
    std::shared_ptr<FakeOfferDetails> details = std::make_shared<FakeOfferDetails>();
    std::shared_ptr<FakeOfferCode> codeUseCase = std::make_shared<FakeOfferCode>();
    std::shared_ptr<FakeOfferToken> tokenUseCase = std::make_shared<FakeOfferToken>();
    std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
    std::shared_ptr<EventLog> tracker = std::make_shared<EventLog>();
    // Declared last, so it is destroyed first and disposes every subscription before the fakes,
    // log and scheduler they use are released.
    rx::DisposeBag bag;

private:
    std::vector<std::shared_ptr<app::AnalyticsTracker>> previousTrackers_;
};

template <class T>
std::vector<T> elements(const rx::Observable<T>& source, rx::DisposeBag& bag)
{
    // Only values delivered during the subscribe call are in the returned copy; later ones reach
    // the shared vector alone.
    auto values = std::make_shared<std::vector<T>>();
    source.subscribe([values](const T& value) { values->push_back(value); }).disposed(bag);
    return *values;
}

TEST_F(OfferDetailsViewModelTests, SectionsShowTheOfferAndOutletTextsOverOneSubscriptionEach)
{
    // Hot streams emit at 210 and 220 whether or not anyone listens, so each view's subscription
    // at 200 must come before them.
    auto offers = scheduler->createHotObservable<domain::Offer>(
        {rx::next(210, detailedOffer("F1", domain::OfferCategory::dining, {}))});
    auto outlets = scheduler->createHotObservable<domain::Outlet>(
        {rx::next(220, domain::Outlet("OUT1", "42", "Noodle Bar", std::nullopt, "LHR", "24h", "Level 2", " "))});
    details->offers = offers;
    details->outlets = outlets;
    auto viewModel = makeViewModel();
    // Making the view model subscribes to nothing; the offer is read only once a view subscribes.
    EXPECT_TRUE(offers.subscriptions().empty()) << "nothing runs before a view subscribes";

    std::vector<std::string> texts;
    std::vector<std::vector<std::string>> policies;
    // Each stream is captured by value and subscribed at 200 from scheduler work, and every text
    // it gives is logged as name=text.
    auto record = [&](const char* name, rx::Observable<std::string> stream) {
        at(200, [&, name, stream] {
            stream.subscribe([&, name](const std::string& text) { texts.push_back(std::string(name) + "=" + text); })
                .disposed(bag);
        });
    };
    record("title", viewModel->offerShortDescription());
    record("description", viewModel->offerDescription());
    record("outlet", viewModel->offerOutletName());
    record("hours", viewModel->openHoursDescription());
    record("gate", viewModel->closestGateDescription());
    record("location", viewModel->locationDescription());
    at(200, [&] {
        viewModel->policyDescription()
            .subscribe([&](const std::vector<std::string>& list) { policies.push_back(list); })
            .disposed(bag);
    });
    scheduler->advanceTo(300);

    // The gate text " " comes through unchanged; hiding blank texts is left to the section list.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"title=20% off fragrances", "description=Save on every fragrance in store.",
                                        "outlet=Noodle Bar", "hours=24h", "gate= ", "location=Level 2"}));
    // The offer has no policies, so the policy stream gives one empty list rather than nothing.
    EXPECT_EQ(policies, (std::vector<std::vector<std::string>>{{}}));
    // Seven streams are subscribed at 200, yet the offer and the outlet each see a single
    // subscription, so the view model shares one per source.
    EXPECT_EQ(offers.subscriptions(), (std::vector<rx::Subscription>{{200}}));
    EXPECT_EQ(outlets.subscriptions(), (std::vector<rx::Subscription>{{200}}));
}

TEST_F(OfferDetailsViewModelTests, BrandPictureFallsBackToTheCategoryPlaceholderOnce)
{
    const foundation::Data first{1, 2, 3};
    const foundation::Data second{4, 5};
    // Each case gives the category, whether the image fails, and every value the picture stream
    // must give.
    struct Case {
        domain::OfferCategory category;
        bool imageFails;
        std::vector<std::optional<foundation::Data>> expected;
    };
    const auto& retail = app::NSDataAsset::VT::retailOfferPlaceholderImageData();
    ASSERT_TRUE(retail && app::NSDataAsset::VT::spaOfferPlaceholderImageData());
    // The spa and retail placeholders must differ, so the unknown category's retail fallback
    // cannot pass by matching spa.
    ASSERT_NE(retail, app::NSDataAsset::VT::spaOfferPlaceholderImageData());
    const std::vector<Case> cases{
        {domain::OfferCategory::spa, false, {first, second}},
        {domain::OfferCategory::spa, true, {app::NSDataAsset::VT::spaOfferPlaceholderImageData()}},
        {domain::OfferCategory::dining, true, {app::NSDataAsset::VT::diningOfferPlaceholderImageData()}},
        {domain::OfferCategory::retail, true, {retail}},
        {domain::OfferCategory::unknown, true, {retail}},
    };
    for (const auto& c : cases) {
        details->offers = rx::Observable<domain::Offer>::just(detailedOffer("F1", c.category));
        // just, of and error deliver synchronously, so all pictures are in before the checks
        // below. A failing image gives the category placeholder once and the stream does not fail,
        // while a working one gives both byte values unchanged.
        details->images = c.imageFails ? rx::Observable<foundation::Data>::error(failure("no picture"))
                                       : rx::Observable<foundation::Data>::of(first, second);
        bool failed = false;
        std::vector<std::optional<foundation::Data>> pictures;
        makeViewModel()
            ->brandImageData()
            .subscribe([&](const std::optional<foundation::Data>& bytes) { pictures.push_back(bytes); },
                       [&](std::exception_ptr) { failed = true; })
            .disposed(bag);
        EXPECT_EQ(pictures, c.expected) << c.category.rawValue() << (c.imageFails ? " failing" : "");
        EXPECT_FALSE(failed);
    }
}

// What a redemption gives for each answer of the token check, the top-up and the code request.
struct Redemption {
    // Each list is played by play(): time-0 events at once, later ones that many ticks after
    // subscription. expected is the whole call log after a tap at 300.
    const char* name;
    std::vector<rx::Recorded<rx::Event<bool>>> tokens;
    std::optional<std::string> deviceID;
    std::vector<rx::Recorded<rx::Event<rx::Never>>> topup;
    std::vector<rx::Recorded<rx::Event<domain::OfferCode>>> codes;
    std::vector<std::string> expected;
};

class RedemptionTests : public OfferDetailsViewModelTests, public ::testing::WithParamInterface<Redemption> {};

// The line EventLog writes for the generate_code event of the spa offer from detailedOffer, with
// its merchant.
const std::string event = "event generate_code description=Save on every fragrance in store. merchant=Scent Studio "
                          "offer_category=Spa";
// The single alert shown when a step of a redemption fails.
const std::string alert = "alert Code not available | We couldn't create a code for this offer. Please try again.";

TEST_P(RedemptionTests, ATapGivesTheCodeScreenOrOneAlert)
{
    const auto& c = GetParam();
    loadOfferAndOutlet();
    tokenUseCase->tokens = play(*scheduler, c.tokens);
    tokenUseCase->topup = play(*scheduler, c.topup);
    codeUseCase->codes = play(*scheduler, c.codes);
    auto viewModel = makeViewModel(c.deviceID);
    // The tap runs at 300, and the scheduler runs to 1000, past every played event.
    tapAt(300, *viewModel);
    scheduler->advanceTo(1000);
    EXPECT_EQ(log->lines, c.expected);
}

// With a token, the code is requested at 300 and answers at 305. A code given at 0 navigates
// before the event is logged, so the event follows the code request's subscription. Without a
// token, the top-up, the activity view and the event come at 300; the top-up ends at 340, hiding
// the view, and then the code shows at 345. A failing top-up or code gives one alert and no
// screen, and a failing token check still logs the event first. With no device identifier only the
// event is logged.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RedemptionTests,
    ::testing::Values(Redemption{"TokenPresent",
                                 {rx::next(0, true), rx::completed<bool>(0)},
                                 "device-1",
                                 {},
                                 {rx::next(5, offerCode("VT7Q-2MXK")), rx::completed<domain::OfferCode>(5)},
                                 {"300 code F1 OUT1 F1", "300 " + event, "305 navigate VT7Q-2MXK F1 Scent Studio"}},
                      Redemption{"StoredCodeAtOnceOpensTheScreenBeforeTheEvent",
                                 {rx::next(0, true), rx::completed<bool>(0)},
                                 "device-1",
                                 {},
                                 {rx::next(0, offerCode("VT7Q-2MXK")), rx::completed<domain::OfferCode>(0)},
                                 {"300 code F1 OUT1 F1", "300 navigate VT7Q-2MXK F1 Scent Studio", "300 " + event}},
                      Redemption{"TopUpNeeded",
                                 {rx::next(0, false), rx::completed<bool>(0)},
                                 "device-1",
                                 {rx::completed<rx::Never>(40)},
                                 {rx::next(5, offerCode("VT7Q-2MXK")), rx::completed<domain::OfferCode>(5)},
                                 {"300 topup device-1", "300 show", "300 " + event, "340 hide", "340 code F1 OUT1 F1",
                                  "345 navigate VT7Q-2MXK F1 Scent Studio"}},
                      Redemption{"TopUpFails",
                                 {rx::next(0, false), rx::completed<bool>(0)},
                                 "device-1",
                                 {rx::error<rx::Never>(40, failure("signed out"))},
                                 {rx::next(5, offerCode("VT7Q-2MXK"))},
                                 {"300 topup device-1", "300 show", "300 " + event, "340 hide", "340 " + alert}},
                      Redemption{"CodeFails",
                                 {rx::next(0, true), rx::completed<bool>(0)},
                                 "device-1",
                                 {},
                                 {rx::error<domain::OfferCode>(5, failure("no token"))},
                                 {"300 code F1 OUT1 F1", "300 " + event, "305 " + alert}},
                      Redemption{"TokenCheckFails",
                                 {rx::error<bool>(3, failure("store"))},
                                 "device-1",
                                 {},
                                 {},
                                 {"300 " + event, "303 " + alert}},
                      Redemption{"NoDeviceIdentifier",
                                 {rx::next(0, false), rx::completed<bool>(0)},
                                 std::nullopt,
                                 {rx::completed<rx::Never>(40)},
                                 {rx::next(5, offerCode("VT7Q-2MXK"))},
                                 {"300 " + event}},
                      Redemption{"TwoCodesOpenTheScreenTwice",
                                 {rx::next(0, true), rx::completed<bool>(0)},
                                 "device-1",
                                 {},
                                 {rx::next(5, offerCode("AAAA")), rx::next(9, offerCode("BBBB"))},
                                 {"300 code F1 OUT1 F1", "300 " + event, "305 navigate AAAA F1 Scent Studio",
                                  "309 navigate BBBB F1 Scent Studio"}}),
    [](const ::testing::TestParamInfo<Redemption>& info) { return std::string(info.param.name); });

TEST_F(OfferDetailsViewModelTests, ATapBeforeTheOfferLoadsWaitsForItAndRefusesFurtherTaps)
{
    // The offer comes at 400 and the outlet at 450, both after the first tap at 300.
    details->offers =
        scheduler->createHotObservable<domain::Offer>({rx::next(400, detailedOffer("F1", domain::OfferCategory::spa))});
    details->outlets = scheduler->createHotObservable<domain::Outlet>({rx::next(450, detailedOutlet("OUT1"))});
    tokenUseCase->tokens = rx::Observable<bool>::just(true);
    codeUseCase->codes = rx::Observable<domain::OfferCode>::just(offerCode("VT7Q"));
    auto viewModel = makeViewModel();
    // The outlet's name reaches the redemption through the screen's own subscription.
    at(200, [&] { viewModel->offerOutletName().subscribe([](const std::string&) {}).disposed(bag); });
    // The first tap waits for the offer and the outlet; the second, at 420, errors at once because
    // the first is still running. At 450 the waiting flow requests the code, which answers
    // synchronously, so navigate comes before the event.
    tapAt(300, *viewModel);
    tapAt(420, *viewModel);
    scheduler->advanceTo(1000);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"420 action failed", "450 code F1 OUT1 F1",
                                                    "450 navigate VT7Q F1 Scent Studio", "450 " + event}));
}

// An offer or outlet that cannot be read is shown once per tap, and the tap fails rather than wait:
// the button comes back and the next tap reads again. No event and no code flow.
TEST_F(OfferDetailsViewModelTests, ATapOnAnOfferOrOutletThatCannotBeReadFailsAfterOneAlert)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::pair<TestTime, std::string>> expected;  // after the case's start
    };
    const std::vector<Case> cases{
        {"offer fails at once",
         [&] {
             details->offers = rx::Observable<domain::Offer>::error(failure("no offer"));
             details->outlets = loaded(detailedOutlet("OUT1"));
         },
         {{300, "error no offer"},
          {300, "action failed: no offer"},
          {400, "error no offer"},
          {400, "action failed: no offer"}}},
        {"outlet fails at once",
         [&] {
             details->offers = loaded(detailedOffer("F1", domain::OfferCategory::spa));
             details->outlets = rx::Observable<domain::Outlet>::error(failure("no outlet"));
         },
         {{300, "error no outlet"},
          {300, "action failed: no outlet"},
          {400, "error no outlet"},
          {400, "action failed: no outlet"}}},
        {"offer fails while the tap waits for it",
         [&] {
             // Cold, so the error comes 50 ticks after each tap subscribes: at 350 and 450 after
             // the start.
             details->offers =
                 scheduler->createColdObservable<domain::Offer>({rx::error<domain::Offer>(50, failure("no offer"))});
             details->outlets = loaded(detailedOutlet("OUT1"));
         },
         {{350, "error no offer"},
          {350, "action failed: no offer"},
          {450, "error no offer"},
          {450, "action failed: no offer"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is cleared and the start is taken per case, while the scheduler clock and the
        // bag carry on from the previous case.
        log->lines.clear();
        c.arrange();
        tokenUseCase->tokens = rx::Observable<bool>::just(true);
        codeUseCase->codes = rx::Observable<domain::OfferCode>::just(offerCode("VT7Q"));
        auto viewModel = makeViewModel();
        const auto start = scheduler->clock();
        for (TestTime time : {start + 300, start + 400}) {
            // Taps come at 300 and 400 after the start; the second shows that a failure is not
            // kept and the offer or outlet is read again.
            at(time, [this, action = viewModel->redeemOfferAction()] {
                action.execute(rx::Unit())
                    .subscribe([](const rx::Unit&) {},
                               [this](std::exception_ptr error) {
                                   try {
                                       std::rethrow_exception(error);
                                   } catch (const rx::ActionError& failure) {
                                       // A refusal, such as a tap while another runs, would log
                                       // "action refused" and fail the comparison; only the
                                       // underlying read failure is expected.
                                       if (failure.kind() != rx::ActionError::Kind::underlyingError)
                                           return log->add("action refused");
                                       try {
                                           std::rethrow_exception(failure.underlying());
                                       } catch (const std::exception& underlying) {
                                           log->add(std::string("action failed: ") + underlying.what());
                                       }
                                   }
                               })
                    .disposed(bag);
            });
        }
        scheduler->advanceTo(start + 1000);
        std::vector<std::string> expected;
        for (const auto& [time, line] : c.expected)
            expected.push_back(std::to_string(start + time) + " " + line);
        EXPECT_EQ(log->lines, expected);
        bool enabled = false;
        // The value is read synchronously on subscribe, before dispose.
        viewModel->redeemOfferAction().enabled().subscribe([&](bool value) { enabled = value; }).dispose();
        EXPECT_TRUE(enabled) << "the redeem button is back";
    }
}

TEST_F(OfferDetailsViewModelTests, TwoTapsAfterLoadingStartTwoCodeFlows)
{
    loadOfferAndOutlet();
    tokenUseCase->tokens = rx::Observable<bool>::just(true);
    // Cold, so each subscription gets its own code 50 ticks later: 300 gives 350 and 310 gives
    // 360.
    codeUseCase->codes = scheduler->createColdObservable<domain::OfferCode>({rx::next(50, offerCode("VT7Q"))});
    auto viewModel = makeViewModel();
    tapAt(300, *viewModel);
    // Unlike a tap while the offer is still loading, a tap at 310 starts a second flow even though
    // the first code has not arrived.
    tapAt(310, *viewModel);
    scheduler->advanceTo(1000);
    EXPECT_EQ(log->lines,
              (std::vector<std::string>{"300 code F1 OUT1 F1", "300 " + event, "310 code F1 OUT1 F1", "310 " + event,
                                        "350 navigate VT7Q F1 Scent Studio", "360 navigate VT7Q F1 Scent Studio"}));
}

TEST_F(OfferDetailsViewModelTests, AFlowStillRunningWhenTheScreenGoesEndsWithoutEffect)
{
    loadOfferAndOutlet();
    tokenUseCase->tokens = rx::Observable<bool>::just(true);
    auto codes = scheduler->createColdObservable<domain::OfferCode>({rx::next(50, offerCode("VT7Q"))});
    codeUseCase->codes = codes;
    auto viewModel = makeViewModel();
    tapAt(300, *viewModel);
    // Releasing the view model at 320 ends the code request's subscription, so the code due at 350
    // never navigates.
    at(320, [&] { viewModel.reset(); });
    scheduler->advanceTo(1000);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"300 code F1 OUT1 F1", "300 " + event}));
    EXPECT_EQ(codes.subscriptions(), (std::vector<rx::Subscription>{{300, 320}}));
}

TEST_F(OfferDetailsViewModelTests, ATopUpStillRunningWhenTheScreenGoesTakesItsActivityViewAway)
{
    loadOfferAndOutlet();
    // Without tokens the flow tops up, and the default top-up never ends, so the activity view is
    // still shown when the view model is released.
    tokenUseCase->tokens = rx::Observable<bool>::just(false);
    auto viewModel = makeViewModel();
    tapAt(300, *viewModel);
    at(320, [&] { viewModel.reset(); });
    scheduler->advanceTo(1000);
    // The hide at 320 comes from releasing the view model, not from a top-up ending.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"300 topup device-1", "300 show", "300 " + event, "320 hide"}));
}

}  // namespace
