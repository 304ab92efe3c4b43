// The search view model and navigator: texts to ranked rows through the use case, the recorded
// phrase, the keyboard stream from the splash's states, and opening an airport by its code.
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/SceneRecorder.h"
#include "App/UI/Search/SearchNavigator.h"
#include "App/UI/Search/SearchViewModel.h"

#include "Domain/Testing/FakeServices.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using app::SearchResult;
using Matches = domain::AirportSearchResults;
using namespace app::testing;

// Answers each subscription through `onAirports` with the term current at that moment.
struct FakeSearchUseCase final : domain::FetchAirportsListForSearchUseCaseType {
    // The work is deferred, so the term is read and recorded only when something subscribes, not
    // when airports() is called. As a result, subscribedTerms holds one entry per real
    // subscription, carrying the term the view model had set by then.
    rx::Observable<Matches> airports() const override
    {
        return rx::Observable<Matches>::deferred([this] {
            subscribedTerms.push_back(term.value());
            return onAirports(term.value());
        });
    }
    // A const method hands out a writable reference through the mutable field, so the view model
    // can set the term on a const use case. Tests then read `term` to see what was written.
    rx::Variable<std::string>& searchTerm() const override { return term; }

    // The term starts empty. The empty-text test relies on it still being empty afterwards, which
    // shows an empty search never writes the term.
    mutable rx::Variable<std::string> term{""};
    mutable std::vector<std::string> subscribedTerms;
    // By default each search neither emits nor completes. A test that doesn't set this sees every
    // search stay open with no rows.
    std::function<rx::Observable<Matches>(const std::string&)> onAirports = [](const std::string&) {
        return rx::Observable<Matches>::never();
    };
};

// Only records the codes it is asked to open, in call order. start() returns nullptr because no
// test shows this navigator.
struct RecordingSearchNavigator final : app::SearchNavigatorType {
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    void navigateToAirport(const std::string& airportCode) override { codes.push_back(airportCode); }
    std::vector<std::string> codes;
};

// Builds the use case's result in the given airport order. The result of make is dereferenced
// unchecked, so each airport passed in must match `term`.
Matches matches(const std::vector<domain::Airport>& airports, const std::string& term)
{
    std::vector<domain::AirportSearchMatch> result;
    for (const auto& airport : airports)
        result.push_back(*domain::AirportSearchMatch::make(airport, term));
    return Matches(result);
}

class SearchViewModelTests : public ::testing::Test {
protected:
    // With nullopt the view model gets no splash-state stream, and showKeyboard() then has no
    // value.
    std::shared_ptr<app::SearchViewModel> makeViewModel(
        std::optional<rx::Observable<app::LoadingViewState>> loadingViewState = std::nullopt)
    {
        return app::SearchViewModel::make(useCase, navigator, std::move(loadingViewState));
    }
    // The lists one execution delivers, and whether it completed.
    std::vector<std::vector<SearchResult>> search(app::SearchViewModel& viewModel, const std::string& text,
                                                  bool* completed = nullptr)
    {
        // Only rows delivered while execute's subscription is being set up end up in the returned
        // vector. The fakes therefore answer synchronously. The error handler ignores failures, so
        // tests observe them through errors() instead.
        std::vector<std::vector<SearchResult>> lists;
        viewModel.listAirportsMatchingStringAction()
            .execute(text)
            .subscribe([&](const std::vector<SearchResult>& rows) { lists.push_back(rows); }, [](std::exception_ptr) {},
                       [completed] {
                           if (completed)
                               *completed = true;
                       })
            .disposed(bag);
        return lists;
    }

    AppTables tables;
    std::shared_ptr<FakeSearchUseCase> useCase = std::make_shared<FakeSearchUseCase>();
    std::shared_ptr<RecordingSearchNavigator> navigator = std::make_shared<RecordingSearchNavigator>();
    // Members are destroyed in reverse order, so the bag disposes every subscription before the
    // navigator and use case it may reference are released.
    rx::DisposeBag bag;
};

// An empty text finishes at once with a single empty list and leaves the use case untouched. Text
// made only of spaces is not trimmed and is searched as it stands.
TEST_F(SearchViewModelTests, EmptyTextIsOneEmptyListWithoutTheUseCaseWhileSpacesAreSearched)
{
    auto viewModel = makeViewModel();
    bool completed = false;
    // `{{}}` means one delivered list that is itself empty, not zero deliveries.
    EXPECT_EQ(search(*viewModel, "", &completed), (std::vector<std::vector<SearchResult>>{{}}));
    EXPECT_TRUE(completed);
    EXPECT_TRUE(useCase->subscribedTerms.empty());
    EXPECT_EQ(useCase->term.value(), "");

    (void)search(*viewModel, "  ");
    // Two spaces reach the use case unchanged, and the subscription happens only after the term is
    // set.
    EXPECT_EQ(useCase->subscribedTerms, (std::vector<std::string>{"  "}));
}

// "lon" gets two lists from the use case, but the execution delivers only the first and then
// completes. Rows keep the use case's order (LCY before LHR) and are not re-sorted.
TEST_F(SearchViewModelTests, EachTextGetsTheFirstListForItselfAsRowsInTheUseCaseOrder)
{
    const domain::Airport heathrow("LHR", "Heathrow", "London", "United Kingdom", true, true);
    const domain::Airport city("LCY", "London City", "London", "United Kingdom", true, true);
    const domain::Airport paris("CDG", "Charles de Gaulle", "Paris", "France", true, true);
    useCase->onAirports = [&](const std::string& term) {
        if (term == "par")
            return rx::Observable<Matches>::just(matches({paris}, term));
        // A later list of the same search is never seen.
        return rx::Observable<Matches>::from({matches({city, heathrow}, term), matches({heathrow}, term)});
    };
    auto viewModel = makeViewModel();
    bool completed = false;
    // Each row is code, name, then city and country joined by ", ".
    EXPECT_EQ(search(*viewModel, "lon", &completed),
              (std::vector<std::vector<SearchResult>>{{{"LCY", "London City", "London, United Kingdom"},
                                                       {"LHR", "Heathrow", "London, United Kingdom"}}}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(search(*viewModel, "par"),
              (std::vector<std::vector<SearchResult>>{{{"CDG", "Charles de Gaulle", "Paris, France"}}}));
    // One subscription per execution, each seeing its own text as the term.
    EXPECT_EQ(useCase->subscribedTerms, (std::vector<std::string>{"lon", "par"}));
}

TEST_F(SearchViewModelTests, UseCaseFailureEndsThatSearchWithItsErrorAndNoRows)
{
    useCase->onAirports = [](const std::string&) {
        return rx::Observable<Matches>::error(std::make_exception_ptr(std::runtime_error("offline")));
    };
    auto viewModel = makeViewModel();
    std::vector<std::string> errors;
    // Errors are subscribed before executing so the synchronous failure is caught. The action
    // wraps the use case's exception, and underlying() gives it back.
    viewModel->listAirportsMatchingStringAction()
        .errors()
        .subscribe([&](const rx::ActionError& error) {
            try {
                std::rethrow_exception(error.underlying());
            } catch (const std::runtime_error& underlying) {
                errors.push_back(underlying.what());
            }
        })
        .disposed(bag);
    // The failing search delivers no list at all, not even an empty one.
    EXPECT_TRUE(search(*viewModel, "lon").empty());
    EXPECT_EQ(errors, (std::vector<std::string>{"offline"}));
}

// Selecting a row sends one analytics event whose label joins the row's three fields with " / " in
// their order.
TEST_F(SearchViewModelTests, ChoosingARowRecordsItsPhraseAndOpeningCompletesAtOnce)
{
    AnalyticsRecorder analytics;
    auto viewModel = makeViewModel();
    viewModel->didSelect({"ABC", "Alpha", "Gamma"});
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{
                                      "search:action=airportSearch,category=UI_airport_name,label=ABC / Alpha / Gamma"}));

    bool completed = false;
    // Opening completes synchronously during subscribe and passes the code to the navigator
    // unchanged.
    viewModel->openAirportDetailsAction().execute("LHR").subscribe([](const rx::Unit&) {}, [](std::exception_ptr) {}, [&] {
        completed = true;
    }).disposed(bag);
    EXPECT_TRUE(completed);
    EXPECT_EQ(navigator->codes, (std::vector<std::string>{"LHR"}));
}

// Each splash state maps to a flag: didDisappear gives true, the others false. Repeats are
// dropped.
TEST_F(SearchViewModelTests, KeyboardFollowsTheSplashClosingWithoutRepeats)
{
    EXPECT_FALSE(makeViewModel()->showKeyboard().has_value());

    using app::LoadingViewState;
    auto scheduler = std::make_shared<rx::TestScheduler>();
    auto states = scheduler->createHotObservable<LoadingViewState>(
        {rx::next(210, LoadingViewState::willAppear), rx::next(220, LoadingViewState::didAppear),
         rx::next(230, LoadingViewState::didAppear), rx::next(240, LoadingViewState::didDisappear)});
    auto viewModel = makeViewModel(states.asObservable());
    auto result = scheduler->start([&] { return *viewModel->showKeyboard(); });
    // At 220 and 230, didAppear maps to false again, the same as 210's willAppear, so neither is
    // emitted. Only 210 (false) and 240 (true) come through.
    EXPECT_EQ(result->events(), (std::vector<rx::Recorded<rx::Event<bool>>>{rx::next(210, false), rx::next(240, true)}));

    // A BehaviorSubject hands its current state to a new subscriber, so a splash already closed
    // shows the keyboard at once.
    rx::BehaviorSubject<LoadingViewState> closed(LoadingViewState::didDisappear);
    std::vector<bool> shown;
    makeViewModel(closed.asObservable())->showKeyboard()->subscribe([&](bool show) { shown.push_back(show); }).disposed(bag);
    EXPECT_EQ(shown, (std::vector<bool>{true}));
}

// The navigator over fake services: an airport with two terminals that have lounges leads to its
// terminals list; a failed look-up leads to the error alert with the service's error.
class SearchNavigatorTests : public ::testing::Test {
protected:
    // Only "LHR" resolves; any other code fails with "unknown". Each terminal has a single lounge
    // named after its code plus "-L", the airport has two lounges, and offers are always empty.
    void SetUp() override
    {
        auto& airports = *services->airports;
        airports.onAirport = [](const std::string& code) {
            if (code != "LHR")
                return rx::Observable<domain::Airport>::error(std::make_exception_ptr(std::runtime_error("unknown")));
            return rx::Observable<domain::Airport>::just(airport());
        };
        airports.onTerminals = [](const domain::Airport&) {
            return rx::Observable<std::vector<domain::Terminal>>::just({terminal("LHR3", "Terminal 3"), terminal()});
        };
        airports.onLoungesInTerminal = [](const domain::Terminal& terminal) {
            return rx::Observable<std::vector<domain::Lounge>>::just({lounge(terminal.code() + "-L")});
        };
        airports.onLoungesAtAirport = [](const domain::Airport&) {
            return rx::Observable<std::vector<domain::Lounge>>::just({lounge("A"), lounge("B")});
        };
        services->offers->onOffersDataAtAirport = [](const std::string&) {
            return rx::Observable<std::vector<domain::OfferData>>::just({});
        };
        services->offers->onOffersDataInTerminal = [](const std::string&) {
            return rx::Observable<std::vector<domain::OfferData>>::just({});
        };
    }

    std::shared_ptr<domain::testing::FakeServicesProvider> services =
        std::make_shared<domain::testing::FakeServicesProvider>();
    std::shared_ptr<SceneRecorder> appNavigator = std::make_shared<SceneRecorder>();
};

TEST_F(SearchNavigatorTests, EachRequestThatFindsASceneNavigatesAndAFailedOneShowsItsError)
{
    auto navigator = std::make_shared<app::SearchNavigator>(services, appNavigator, std::nullopt);
    navigator->navigateToAirport("LHR");
    navigator->navigateToAirport("XXX");
    navigator->navigateToAirport("LHR");
    // A failure does not stop later requests. Scenes are recorded in request order, and repeating
    // a code navigates again.
    EXPECT_EQ(appNavigator->scenes,
              (std::vector<std::string>{"terminalsList LHR", "error unknown", "terminalsList LHR"}));
}

// The navigator is released while the airport look-up is still pending. The late answer must lead
// to no scene.
TEST_F(SearchNavigatorTests, ARequestStillRunningWhenTheNavigatorGoesNavigatesNowhere)
{
    rx::PublishSubject<domain::Airport> late;
    services->airports->onAirport = [&](const std::string&) { return late.asObservable(); };
    auto navigator = std::make_shared<app::SearchNavigator>(services, appNavigator, std::nullopt);
    navigator->navigateToAirport("LHR");
    // Dropping the only shared pointer destroys the navigator before `late` emits.
    navigator.reset();
    late.onNext(airport());
    EXPECT_TRUE(appNavigator->scenes.empty());
}

}  // namespace
