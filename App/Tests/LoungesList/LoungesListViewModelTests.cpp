// The lounge list's view model and navigator: the names and the title (no trailing space for an
// airport) following the airport, a row per lounge in order with its count, each row's command
// and its picture's placeholder.
#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/SceneRecorder.h"
#include "App/UI/LoungesList/LoungesListNavigator.h"
#include "App/UI/LoungesList/LoungesListViewModel.h"

#include "Domain/Testing/FakeServices.h"

#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace app::testing;

// A use case whose four streams are plain fields, each returned as it stands by its getter. By
// default only the terminal emits (no terminal), so a fresh view model sees no airport, no lounges
// and no picture. Tests set the fields before makeViewModel.
struct FakeLounges final : domain::FetchLoungesForAirportOrTerminalUseCaseType {
    rx::Observable<domain::Airport> airport() const override { return airports; }
    rx::Observable<std::optional<domain::Terminal>> terminal() const override { return terminals; }
    rx::Observable<std::vector<domain::Lounge>> lounges() const override { return loungeLists; }
    rx::Observable<foundation::Data> dataForPrimaryImage(const std::string&) const override { return picture; }

    rx::Observable<domain::Airport> airports = rx::Observable<domain::Airport>::never();
    rx::Observable<std::optional<domain::Terminal>> terminals =
        rx::Observable<std::optional<domain::Terminal>>::just(std::nullopt);
    rx::Observable<std::vector<domain::Lounge>> loungeLists = rx::Observable<std::vector<domain::Lounge>>::never();
    rx::Observable<foundation::Data> picture = rx::Observable<foundation::Data>::never();
};

class LoungesListViewModelTests : public ::testing::Test {
protected:
    std::shared_ptr<app::LoungesListViewModel> makeViewModel()
    {
        return app::LoungesListViewModel::make(useCase, navigator);
    }

    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    std::shared_ptr<FakeLounges> useCase = std::make_shared<FakeLounges>();
    std::shared_ptr<SceneRecorder> appNavigator = std::make_shared<SceneRecorder>();
    // Built over fresh fake services and the default airport. Its scenes are recorded in
    // appNavigator, which the tests read.
    std::shared_ptr<app::LoungesListNavigator> navigator = std::make_shared<app::LoungesListNavigator>(
        std::make_shared<domain::testing::FakeServicesProvider>(), appNavigator,
        domain::EitherAirportOrTerminal::airport(airport()));
};

TEST_F(LoungesListViewModelTests, NamesAndTitleFollowTheAirportTheTitleSpacedOnlyBeforeATerminal)
{
    const std::vector<std::pair<std::optional<domain::Terminal>, std::string>> cases{
        {std::nullopt, "XYZ"}, {terminal("XYZ3", "Terminal 3"), "XYZ Terminal 3"}};
    for (const auto& [place, title] : cases) {
        useCase->terminals = rx::Observable<std::optional<domain::Terminal>>::just(place);
        // Hot, so the two airports fire at absolute times whatever the subscription. It is rebuilt
        // on each pass from the current clock: 10 and 20 in the first pass, then 35 and 45 once
        // the clock has reached 25.
        useCase->airports = scheduler->createHotObservable<domain::Airport>(
            {rx::next(scheduler->clock() + 10, airport("XYZ", "Example Airport")),
             rx::next(scheduler->clock() + 20, airport("XYZ", "Example Airport Renamed"))});
        auto viewModel = makeViewModel();
        // No airport yet, so the title is empty, while the terminal name already comes from the
        // just above.
        EXPECT_EQ(viewModel->title().value(), "");
        EXPECT_EQ(viewModel->terminalName().value(), place ? "Terminal 3" : "");
        // Past the first airport only. The title is its code, followed by a space and the terminal
        // name only when there is a terminal.
        scheduler->advanceTo(scheduler->clock() + 15);
        EXPECT_EQ(viewModel->title().value(), title);
        EXPECT_EQ(viewModel->airportName().value(), "Example Airport");
        // Past the second airport, the name follows the rename.
        scheduler->advanceTo(scheduler->clock() + 10);
        EXPECT_EQ(viewModel->airportName().value(), "Example Airport Renamed");
    }
}

TEST_F(LoungesListViewModelTests, EveryListOfLoungesGivesNewRowsInOrderWithTheirCount)
{
    // A subject, so the test can push lists after the subscriptions below are in place.
    rx::PublishSubject<std::vector<domain::Lounge>> lists;
    useCase->loungeLists = lists.asObservable();
    auto viewModel = makeViewModel();
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> counts;
    app::LoungeListCellViewModels last;
    rx::DisposeBag bag;
    viewModel->loungeListCellViewModels()
        .subscribe([&](const app::LoungeListCellViewModels& list) {
            last = list;
            rows.emplace_back();
            for (const auto& row : list)
                rows.back().push_back(row->title());
        })
        .disposed(bag);
    viewModel->loungesCount().subscribe([&](std::size_t count) { counts.push_back(count); }).disposed(bag);
    // Given out of alphabetical order, and the rows keep it unsorted. The next line runs the
    // second row's command, which records the details scene for lounge A.
    lists.onNext({lounge("B", "Bravo"), lounge("A", "Alpha"), lounge("C", "Charlie")});
    (void)last[1]->action().execute(rx::Unit());
    // An empty list still emits: no rows and a count of 0.
    lists.onNext({});
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"Bravo", "Alpha", "Charlie"}, {}}));
    EXPECT_EQ(counts, (std::vector<std::size_t>{3, 0}));
    EXPECT_EQ(appNavigator->scenes, std::vector<std::string>{"loungeDetails A"});
}

TEST_F(LoungesListViewModelTests, ARowsFailingPictureBecomesThePlaceholderAndARowOfAGoneModelGoesNowhere)
{
    // just emits at once on subscription, so subscribing and disposing straight away still fills
    // rows.
    useCase->loungeLists = rx::Observable<std::vector<domain::Lounge>>::just({lounge("A", "Alpha")});
    // Cold, so it fails 5 ticks after each subscription.
    useCase->picture = scheduler->createColdObservable<foundation::Data>(
        {rx::error<foundation::Data>(5, std::make_exception_ptr(std::runtime_error("no picture")))});
    auto viewModel = makeViewModel();
    app::LoungeListCellViewModels rows;
    viewModel->loungeListCellViewModels().subscribe([&](const auto& list) { rows = list; }).dispose();
    ASSERT_EQ(rows.size(), 1U);
    const auto placeholder = app::NSDataAsset::VT::loungePlaceholderImageData();
    ASSERT_TRUE(placeholder);
    // start subscribes at tick 200, so the failure due at 205 shows instead as the placeholder
    // followed by completion, with no error.
    auto result = scheduler->start([&] { return rows[0]->imageData(); });
    EXPECT_EQ(result->events(), (std::vector<rx::Recorded<rx::Event<foundation::Data>>>{
                                    rx::next(205, *placeholder), rx::completed<foundation::Data>(205)}));
    // Once the view model is gone, a surviving row's command navigates nowhere.
    viewModel.reset();
    (void)rows[0]->action().execute(rx::Unit());
    EXPECT_TRUE(appNavigator->scenes.empty());
}

}  // namespace
