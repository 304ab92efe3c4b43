// The lounge details view model and navigator: texts, facilities and the lounge-view event for
// every lounge and airport pair, the place line, the sign-in flags behind the access command, the
// picture with its placeholder, and nothing once the model is gone.
#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/SceneRecorder.h"
#include "App/UI/LoungeDetails/LoungeDetailsNavigator.h"
#include "App/UI/LoungeDetails/LoungeDetailsViewModel.h"

#include "Domain/Testing/FakeServices.h"

#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Traits/SharedSequence.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace app::testing;
using domain::LoungeFacility;

// Every stream except the image list can be replaced per test. Each defaults to never(), so a
// stream a test leaves alone stays silent without completing, and loungeImages is silent in every
// test.
struct FakeLoungeDetails final : domain::FetchLoungeDetailsUseCaseType {
    rx::Observable<domain::Lounge> lounge() const override { return lounges; }
    rx::Observable<domain::Airport> airport() const override { return airports; }
    rx::Observable<std::optional<domain::Terminal>> terminal() const override { return terminals; }
    rx::Observable<std::vector<domain::Image>> loungeImages() const override
    {
        return rx::Observable<std::vector<domain::Image>>::never();
    }
    rx::Observable<bool> isUserAuthenticated() const override { return authenticated; }
    rx::Observable<bool> userHasDMC() const override { return hasDMC; }
    rx::Observable<foundation::Data> dataForPrimaryImage() const override { return picture; }

    rx::Observable<domain::Lounge> lounges = rx::Observable<domain::Lounge>::never();
    rx::Observable<domain::Airport> airports = rx::Observable<domain::Airport>::never();
    rx::Observable<std::optional<domain::Terminal>> terminals = rx::Observable<std::optional<domain::Terminal>>::never();
    rx::Observable<bool> authenticated = rx::Observable<bool>::never();
    rx::Observable<bool> hasDMC = rx::Observable<bool>::never();
    rx::Observable<foundation::Data> picture = rx::Observable<foundation::Data>::never();
};

// Only the code and name vary. The airport code "LHR" here is what the lounge_view event reports,
// and the hours, location, conditions, extra info and the wifi and shower facilities are what the
// first test reads back.
domain::Lounge fullLounge(const std::string& code, const std::string& name)
{
    return domain::Lounge(code, name, "LHR", "LHR5", "Level 3, after security", "Members only - Two guests",
                          "Quiet zone", "05:00 - 22:00", {LoungeFacility::wifi, LoungeFacility::shower});
}

// Each test gets its own scheduler, fake use case, scene recorder, analytics recorder and
// navigator, so nothing recorded carries over between tests.
class LoungeDetailsViewModelTests : public ::testing::Test {
protected:
    std::shared_ptr<app::LoungeDetailsViewModel> makeViewModel()
    {
        // Tests set the fake's streams before calling this.
        return app::LoungeDetailsViewModel::make(useCase, navigator);
    }

    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    std::shared_ptr<FakeLoungeDetails> useCase = std::make_shared<FakeLoungeDetails>();
    std::shared_ptr<SceneRecorder> appNavigator = std::make_shared<SceneRecorder>();
    // Scenes the view model asks for end up as strings in appNavigator->scenes, which the tests
    // compare; lounge("L1") is passed as the navigator's lounge.
    std::shared_ptr<app::LoungeDetailsNavigator> navigator = std::make_shared<app::LoungeDetailsNavigator>(
        std::make_shared<domain::testing::FakeServicesProvider>(), appNavigator, lounge("L1"));
    AnalyticsRecorder analytics;
    // Routes the main scheduler of UI streams to the test scheduler while the fixture lives, which
    // is why UI values such as the title arrive one virtual tick after their source.
    rx::SharingScheduler::Mock mainScheduler{scheduler};
    // Declared last, so it is destroyed first and its subscriptions end before the scheduler mock
    // and the fakes are released.
    rx::DisposeBag bag;
};

TEST_F(LoungeDetailsViewModelTests, EveryLoungeAndAirportPairSetsTheTextsAndRecordsOneLoungeView)
{
    // Hot stream: the lounge arrives at 210 and again, renamed, at 300, while the airport comes
    // once at 220, so the first lounge-and-airport pair exists only from 220.
    useCase->lounges = scheduler->createHotObservable<domain::Lounge>(
        {rx::next(210, fullLounge("L1", "Sky Lounge")), rx::next(300, fullLounge("L1", "Sky Lounge Renewed"))});
    // The airport's own code differs from the lounge's: the event names the lounge's.
    useCase->airports = scheduler->createHotObservable<domain::Airport>({rx::next(220, airport("XXX", "Heathrow"))});
    auto viewModel = makeViewModel();
    auto titles = scheduler->createObserver<std::string>();
    // Subscribed before any lounge arrives, so the recorder also sees the title's starting empty
    // value at tick 1.
    viewModel->loungeTitle().asObservable().subscribe(titles).disposed(bag);

    // By 250 both the lounge and the airport have arrived, so every description already holds the
    // first lounge's texts.
    scheduler->advanceTo(250);
    EXPECT_EQ(viewModel->openingHoursDescription().value(), "05:00 - 22:00");
    EXPECT_EQ(viewModel->locationDescription().value(), "Level 3, after security");
    EXPECT_EQ(viewModel->conditionDescription().value(), "Members only - Two guests");
    EXPECT_EQ(viewModel->additionalInfoDescription().value(), "Quiet zone");
    EXPECT_EQ(viewModel->facilities().value(), (std::vector<domain::LoungeFacility>{LoungeFacility::wifi,
                                                                                   LoungeFacility::shower}));
    // Past 300, the renamed lounge pairs with the airport already seen, which gives the second
    // event without a new airport.
    scheduler->advanceTo(400);
    EXPECT_EQ(analytics.events(),
              (std::vector<std::string>{
                  "lounge_view:airport=LHR,airport_description=Heathrow,lounge_id=L1,lounge_name=Sky Lounge",
                  "lounge_view:airport=LHR,airport_description=Heathrow,lounge_id=L1,lounge_name=Sky Lounge Renewed"}));
    // The title is a UI stream: one tick later, on the (test) main scheduler.
    EXPECT_EQ(titles->events(), (std::vector<rx::Recorded<rx::Event<std::string>>>{
                                    rx::next(1, std::string()), rx::next(221, std::string("Sky Lounge")),
                                    rx::next(301, std::string("Sky Lounge Renewed"))}));
}

TEST_F(LoungeDetailsViewModelTests, ThePlaceLineNamesTheTerminalBeforeTheAirportWhenThereIsOne)
{
    // No terminal gives the airport name alone; a terminal gives its name, a comma and then the
    // airport name.
    const std::vector<std::pair<std::optional<domain::Terminal>, std::string>> cases{
        {std::nullopt, "Heathrow"}, {terminal("LHR5", "Terminal 5"), "Terminal 5, Heathrow"}};
    for (const auto& [place, expected] : cases) {
        // just() streams replay to each new view model, so every case starts from a fresh model
        // with only its own terminal and airport.
        useCase->terminals = rx::Observable<std::optional<domain::Terminal>>::just(place);
        useCase->airports = rx::Observable<domain::Airport>::just(airport());
        auto viewModel = makeViewModel();
        std::string shown;
        viewModel->loungeSubTitle().asObservable().subscribe([&](const std::string& s) { shown = s; }).disposed(bag);
        // The subtitle is delivered on the test main scheduler, so the clock must move; stepping
        // from the current clock keeps it rising across cases.
        scheduler->advanceTo(scheduler->clock() + 10);
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(LoungeDetailsViewModelTests, TheAccessCommandOpensTheCardOnlyForASignedInMemberWithOne)
{
    // An empty optional means that flag's subject never emits.
    struct Case {
        std::optional<bool> signedIn;
        std::optional<bool> hasCard;
        std::string scene;
    };
    // Only a signed-in user who has the card reaches "dmc modally"; both flags false, either flag
    // false, or no flag at all falls back to "login".
    const std::vector<Case> cases{{std::nullopt, std::nullopt, "login"},
                                  {false, false, "login"},
                                  {false, true, "login"},
                                  {true, false, "login"},
                                  {true, true, "dmc modally"}};
    for (const auto& c : cases) {
        // New subjects per case, so a value sent in an earlier case cannot reach this case's view
        // model.
        rx::PublishSubject<bool> signedIn;
        rx::PublishSubject<bool> hasCard;
        useCase->authenticated = signedIn.asObservable();
        useCase->hasDMC = hasCard.asObservable();
        auto viewModel = makeViewModel();
        if (c.signedIn)
            signedIn.onNext(*c.signedIn);
        if (c.hasCard)
            hasCard.onNext(*c.hasCard);
        // Cleared right before executing, so the comparison holds only the scene this command asks
        // for.
        appNavigator->scenes.clear();
        (void)viewModel->openLoginOrDMCAction().execute(rx::Unit());
        // The streamed value only labels a failure; it prints false for the case with no sign-in
        // value too.
        EXPECT_EQ(appNavigator->scenes, std::vector<std::string>{c.scene}) << c.signedIn.value_or(false);
    }
}

TEST_F(LoungeDetailsViewModelTests, AFailingPictureBecomesThePlaceholderOnceAndEnds)
{
    // Cold stream: the error comes 10 ticks after subscription, and start() subscribes at 200, so
    // the placeholder and the completion are expected at 210.
    useCase->picture = scheduler->createColdObservable<foundation::Data>(
        {rx::error<foundation::Data>(10, std::make_exception_ptr(std::runtime_error("no picture")))});
    auto viewModel = makeViewModel();
    const auto placeholder = app::NSDataAsset::VT::loungePlaceholderImageData();
    // The asset must load or the expected events cannot be built; ASSERT stops the test before
    // *placeholder is read.
    ASSERT_TRUE(placeholder);
    auto result = scheduler->start([&] { return viewModel->loungeImage(); });
    EXPECT_EQ(result->events(), (std::vector<rx::Recorded<rx::Event<foundation::Data>>>{
                                    rx::next(210, *placeholder), rx::completed<foundation::Data>(210)}));
}

TEST_F(LoungeDetailsViewModelTests, AfterTheModelIsGoneValuesSetNothingAndTheCommandGoesNowhere)
{
    rx::PublishSubject<domain::Lounge> lounges;
    useCase->lounges = lounges.asObservable();
    useCase->airports = rx::Observable<domain::Airport>::just(airport());
    auto viewModel = makeViewModel();
    // Taken before the model is released, so the command outlives it.
    auto command = viewModel->openLoginOrDMCAction();
    viewModel.reset();
    // With a live model and an airport already given, this lounge would have produced a
    // lounge_view event.
    lounges.onNext(fullLounge("L1", "Sky Lounge"));
    (void)command.execute(rx::Unit());
    // Both recorders stay empty: there is no event for the late lounge and no scene from the
    // command.
    EXPECT_TRUE(analytics.events().empty());
    EXPECT_TRUE(appNavigator->scenes.empty());
}

}  // namespace
