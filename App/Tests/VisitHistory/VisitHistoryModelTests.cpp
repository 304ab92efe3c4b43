// The visit history's sections, rows and screen model: years in the device's zone, rows that keep
// their identity across lists, the refresh's activity indicator and the way to a visit's details.
#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/Tests/Support/VisitFixtures.h"
#include "App/Tests/VisitHistory/VisitHistoryNavigatorRecorder.h"
#include "App/UI/VisitHistory/VisitHistoryViewModel.h"

#include "Rx/Testing/Recorder.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace app::testing;
using app::VisitHistorySectionViewModel;
using foundation::Region;

// Each section as its title and the references of its rows.
using Outline = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Section titles with the identities of their rows in order, so comparisons ignore everything else
// a row holds.
Outline outline(const std::vector<VisitHistorySectionViewModel>& sections)
{
    Outline result;
    for (const auto& section : sections) {
        std::vector<std::string> references;
        for (const auto& row : section.items())
            references.push_back(row.identity());
        result.emplace_back(section.title(), references);
    }
    return result;
}

TEST(VisitHistorySectionsTests, VisitsFallIntoTheYearsOfTheDevicesZoneNewestYearFirst)
{
    const Region london{"en_GB", "Europe/London"};
    const Region berlin{"de_DE", "Europe/Berlin"};
    const Region newYork{"en_US", "America/New_York"};
    const auto newYearsEve = visit("NYE", utc(2024, 12, 31, 23, 30));
    const auto newYearsDay = visit("NYD", utc(2025, 1, 1, 3, 0));
    // Berlin is one hour east in winter, so 23:30 UTC on a year's last day is 00:30 in the new
    // year. New York is five hours west, so 03:00 UTC on the first day is 22:00 the day before.
    const struct {
        const char* situation;
        Region region;
        std::vector<domain::Visit> visits;
        Outline expected;
    } cases[] = {
        {"no visits", london, {}, {}},
        {"years in any order",
         london,
         {visit("A", utc(2016, 5, 1, 12)), visit("B", utc(2018, 5, 1, 12)), visit("C", utc(2017, 5, 1, 12))},
         {{"2018", {"B"}}, {"2017", {"C"}}, {"2016", {"A"}}}},
        {"a year keeps the order it came in",
         london,
         {visit("A", utc(2025, 5, 1, 12)), visit("B", utc(2024, 9, 1, 12)), visit("C", utc(2025, 1, 1, 12))},
         {{"2025", {"A", "C"}}, {"2024", {"B"}}}},
        {"equal dates share their year",
         london,
         {visit("A", utc(2025, 5, 1, 12)), visit("B", utc(2025, 5, 1, 12))},
         {{"2025", {"A", "B"}}}},
        {"23:30 UTC on New Year's Eve is already next year an hour east", berlin, {newYearsEve}, {{"2025", {"NYE"}}}},
        {"and still this year in London", london, {newYearsEve}, {{"2024", {"NYE"}}}},
        {"03:00 UTC on New Year's Day is still last year five hours west",
         newYork,
         {newYearsDay, newYearsEve},
         {{"2024", {"NYD", "NYE"}}}},
        {"a repeated reference keeps both rows",
         london,
         {visit("A", utc(2025, 5, 1, 12)), visit("A", utc(2025, 4, 1, 12))},
         {{"2025", {"A", "A"}}}},
        {"a year runs from local midnight on New Year's Day, whichever year comes first",
         berlin,
         {visit("A", utc(2024, 12, 31, 23, 0)), visit("B", utc(2024, 12, 31, 22, 59)),
          visit("C", utc(2024, 12, 31, 23, 0)), visit("D", utc(2025, 12, 31, 23, 0)), visit("E", utc(2025, 6, 1, 12))},
         {{"2026", {"D"}}, {"2025", {"A", "C", "E"}}, {"2024", {"B"}}}},
    };
    // Each case sets its own region before the sections are built.
    for (const auto& c : cases) {
        foundation::ScopedRegion device(c.region);
        std::vector<domain::VisitHistoryItem> items;
        for (const auto& v : c.visits)
            items.push_back(item(v));
        // In the last case, 23:00 UTC is Berlin's local midnight and 22:59 is not, so A and C open
        // the next year while B stays behind. Sections come newest year first, and the rows in
        // each keep their input order: A, C, E.
        EXPECT_EQ(outline(VisitHistorySectionViewModel::array(items)), c.expected) << c.situation;
    }
}

TEST(VisitHistorySectionsTests, RowsShowTheItemsNamesAndMatchAcrossListsByReference)
{
    // With the item fixture's defaults, the heading is the lounge's name, the first subheading its
    // airport and the second its terminal.
    const auto sky = app::VisitHistoryCellViewModel(item(visit("R1", utc(2025, 3, 5, 12), 2)));
    EXPECT_EQ(sky.heading(), "Sky Lounge");
    EXPECT_EQ(sky.subheading1(), "Heathrow");
    EXPECT_EQ(sky.subheading2(), "Terminal 5");
    EXPECT_EQ(sky.date(), utc(2025, 3, 5, 12));

    // The use case's fallbacks for a lounge it cannot find.
    const auto unknown =
        app::VisitHistoryCellViewModel(item(visit("R2", utc(2025, 3, 5, 12)), "Unknown Lounge", std::nullopt, ""));
    // The arguments after the visit are name, terminal and airport. The missing terminal leaves
    // subheading2 empty, and the empty airport gives an empty first subheading.
    EXPECT_EQ(unknown.heading(), "Unknown Lounge");
    EXPECT_EQ(unknown.subheading1(), "");
    EXPECT_FALSE(unknown.subheading2());

    // One more visitor: the same row, changed. Another picture only: unchanged.
    const auto morePeople = app::VisitHistoryCellViewModel(item(visit("R1", utc(2025, 3, 5, 12), 3)));
    const auto otherPicture = app::VisitHistoryCellViewModel(
        item(visit("R1", utc(2025, 3, 5, 12), 2), "Sky Lounge", "Terminal 5", "Heathrow", picture("png")));
    // Identity is the visit reference, which lets rows match across lists. == compares content:
    // the visitor count matters, the picture stream does not.
    EXPECT_EQ(morePeople.identity(), sky.identity());
    EXPECT_FALSE(morePeople == sky);
    EXPECT_TRUE(otherPicture == sky);
}

TEST(VisitHistorySectionsTests, AFailingPictureGivesThePlaceholderOnTheMainThread)
{
    auto scheduler = std::make_shared<rx::TestScheduler>();
    rx::SharingScheduler::Mock mock(scheduler);
    // The placeholder comes from the bundled assets. The test stops if it cannot be loaded.
    const auto& placeholder = app::NSDataAsset::VT::loungePlaceholderImageData();
    ASSERT_TRUE(placeholder);
    const auto failing = rx::Observable<foundation::Data>::error(std::make_exception_ptr(std::runtime_error("gone")));
    const app::VisitHistoryCellViewModel row(item(visit("R1", utc(2025, 3, 5, 12)), "Sky", "T", "A", failing));
    // The scheduler subscribes at 200. The placeholder and the completion both come at 202, so the
    // failure becomes a value delivered through the scheduler rather than at subscription.
    auto result = scheduler->start([&] { return row.imageData().asObservable(); });
    EXPECT_EQ(result->events(), (std::vector<rx::Recorded<rx::Event<foundation::Data>>>{
                                    rx::next(202, *placeholder), rx::completed<foundation::Data>(202)}));
}

// The model receives the fake use case, the recording navigator and the test scheduler, which it
// uses as its main scheduler in the timings below.
class VisitHistoryViewModelTests : public ::testing::Test {
protected:
    std::shared_ptr<app::VisitHistoryViewModel> makeViewModel()
    {
        return app::VisitHistoryViewModel::make(useCase, navigator, scheduler);
    }

    VisitTexts texts;
    foundation::ScopedRegion device{Region{"en_GB", "Europe/London"}};
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    std::shared_ptr<FakeVisitHistoryUseCase> useCase = std::make_shared<FakeVisitHistoryUseCase>();
    std::shared_ptr<RecordingVisitHistoryNavigator> navigator = std::make_shared<RecordingVisitHistoryNavigator>();
};

TEST_F(VisitHistoryViewModelTests, EveryListBecomesYearsOnTheMainScheduler)
{
    auto viewModel = makeViewModel();
    const auto first = std::vector{item(visit("A", utc(2025, 5, 1, 12))), item(visit("B", utc(2024, 5, 1, 12)))};
    // The same visits, B with one more visitor.
    const auto second = std::vector{item(visit("A", utc(2025, 5, 1, 12))), item(visit("B", utc(2024, 5, 1, 12), 2))};
    (void)scheduler->scheduleAt(300, [&] { useCase->lists.onNext(first); });
    (void)scheduler->scheduleAt(400, [&] { useCase->lists.onNext({}); });
    (void)scheduler->scheduleAt(500, [&] { useCase->lists.onNext(second); });
    std::vector<std::pair<rx::TestTime, std::vector<VisitHistorySectionViewModel>>> lists;
    rx::DisposeBag bag;
    (void)scheduler->scheduleAt(200, [&] {
        // Subscribing at 200 means every list is pushed later, at 300, 400 and 500. The first
        // arrives at 301, one tick after it was pushed.
        viewModel->sectionViewModels()
            .subscribe([&](const app::VisitHistorySections& sections) { lists.emplace_back(scheduler->clock(), sections); })
            .disposed(bag);
    });
    scheduler->start();

    // Exactly three values: nothing comes before the first list, and an empty list still gives one
    // value with no sections.
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].first, 301);
    EXPECT_EQ(outline(lists[0].second), (Outline{{"2025", {"A"}}, {"2024", {"B"}}}));
    EXPECT_EQ(outline(lists[1].second), Outline{}) << "no visits: only the header shows";
    // Row by row: A is unchanged, B is the same row with new content.
    EXPECT_TRUE(lists[2].second[0].items()[0] == lists[0].second[0].items()[0]);
    // A's row compares equal across the lists, while B keeps its identity but differs in content.
    EXPECT_EQ(lists[2].second[1].items()[0].identity(), "B");
    EXPECT_FALSE(lists[2].second[1].items()[0] == lists[0].second[1].items()[0]);
}

// Visits that cannot be read are no empty history: the member is told on the main scheduler, and
// the table's binding is left with an end, not an error.
TEST_F(VisitHistoryViewModelTests, VisitsThatCannotBeReadAreShownAsTheErrorAndEndTheSections)
{
    auto viewModel = makeViewModel();
    (void)scheduler->scheduleAt(300, [&] { useCase->lists.onNext({item(visit("A", utc(2025, 5, 1)))}); });
    (void)scheduler->scheduleAt(400, [&] {
        useCase->lists.onError(std::make_exception_ptr(std::runtime_error("database disk image is malformed")));
    });
    std::vector<std::string> events;
    rx::DisposeBag bag;
    (void)scheduler->scheduleAt(200, [&] {
        viewModel->sectionViewModels()
            .subscribe(
                [&](const app::VisitHistorySections& sections) {
                    events.push_back(std::to_string(sections.size()) + " years");
                },
                [&](std::exception_ptr) { events.push_back("failed"); },
                [&] { events.push_back("ended at " + std::to_string(scheduler->clock())); })
            .disposed(bag);
    });
    // One list at 300 gives "1 years". The failure pushed at 400 ends the sections at 401, one
    // tick later, and its message is recorded once.
    scheduler->start();

    EXPECT_EQ(events, (std::vector<std::string>{"1 years", "ended at 401"}));
    EXPECT_EQ(navigator->calls, std::vector<std::string>{"error database disk image is malformed"});
}

TEST_F(VisitHistoryViewModelTests, EachRefreshCoversTheScreenFromSubscriptionToItsEndHoweverItEnds)
{
    const auto failure = std::make_exception_ptr(std::runtime_error("offline"));
    using Events = std::vector<rx::Recorded<rx::Event<rx::Never>>>;
    // When the screen goes first, disposal at 300 comes before the refresh would end at 500.
    // Nothing is delivered, yet hide is still recorded after show.
    const struct {
        const char* situation;
        Events refresh;
        rx::TestTime disposed;
        Events expected;
        std::vector<std::string> calls;
    } cases[] = {
        {"completes", {rx::completed<rx::Never>(50)}, 1000, {rx::completed<rx::Never>(251)}, {"show", "hide"}},
        {"fails", {rx::error<rx::Never>(50, failure)}, 1000, {rx::error<rx::Never>(251, failure)}, {"show", "hide"}},
        {"the screen goes first", {rx::completed<rx::Never>(500)}, 300, {}, {"show", "hide"}},
    };
    for (const auto& c : cases) {
        // A new scheduler is made for each case, before the model, so the model and the cold
        // refresh both run on it. The calls are cleared so each case's list starts empty.
        scheduler = std::make_shared<rx::TestScheduler>();
        navigator->calls.clear();
        // A cold observable's times count from its subscription. An event at 50, after the
        // subscription at 200, arrives at 251, one tick later on the main scheduler.
        useCase->updates = rx::Completable::fromTrusted(scheduler->createColdObservable(c.refresh).asObservable());
        auto viewModel = makeViewModel();
        std::vector<std::string> atSubscription;
        auto result = scheduler->start(c.disposed, [&] {
            // The snapshot is taken as the subscription starts, so an empty one means that
            // building the refresh did not touch the navigator.
            return viewModel->requestLatestVisitHistory().asObservable().do_(
                {.onSubscribe = [&] { atSubscription = navigator->calls; }});
        });
        EXPECT_EQ(result->events(), c.expected) << c.situation;
        EXPECT_EQ(navigator->calls, c.calls) << c.situation;
        EXPECT_EQ(atSubscription, std::vector<std::string>{}) << "nothing runs before the subscription";
    }
}

TEST_F(VisitHistoryViewModelTests, TappingARowOpensThatVisitsDetailsAndNothingElseDoes)
{
    // A row type other than VisitHistoryCellViewModel, which the action must ignore. Its members
    // back the getters that return references.
    struct OtherRow final : app::VisitHistoryCellViewModelType {
        foundation::Date date() const override { return {}; }
        rx::Driver<foundation::Data> imageData() const override { return rx::Driver<foundation::Data>::empty(); }
        const std::string& heading() const override { return text; }
        const std::string& subheading1() const override { return text; }
        const std::optional<std::string>& subheading2() const override { return none; }
        std::string text;
        std::optional<std::string> none;
    };
    auto viewModel = makeViewModel();
    auto action = viewModel->navigateToDetails();
    bool completed = false;
    rx::DisposeBag bag;
    // The action completes without a value after asking the navigator once for the tapped visit's
    // details. The other row adds no call.
    action.execute(std::make_shared<app::VisitHistoryCellViewModel>(item(visit("R7", utc(2025, 3, 5, 12)))))
        .subscribe([](const rx::Unit&) { ADD_FAILURE() << "no value"; }, {}, [&] { completed = true; })
        .disposed(bag);
    action.execute(std::make_shared<OtherRow>()).subscribe([](const rx::Unit&) {}).disposed(bag);
    EXPECT_TRUE(completed);
    EXPECT_EQ(navigator->calls, std::vector<std::string>{"details R7"});

    // After the model is released, the action still runs but no longer reaches the navigator.
    viewModel.reset();
    action.execute(std::make_shared<app::VisitHistoryCellViewModel>(item(visit("R8", utc(2025, 3, 5, 12)))))
        .subscribe([](const rx::Unit&) {})
        .disposed(bag);
    EXPECT_EQ(navigator->calls, std::vector<std::string>{"details R7"}) << "the screen model is gone";
}

TEST_F(VisitHistoryViewModelTests, TitleAndNoteFollowTheLanguage)
{
    auto viewModel = makeViewModel();
    // record subscribes at once and keeps each value.
    const auto titles = rx::testing::record(viewModel->title());
    const auto notes = rx::testing::record(viewModel->note());
    // No scheduler is advanced, so the German title and note must arrive as the language changes.
    texts.setLanguage("de");
    EXPECT_EQ(titles->elements, (std::vector<std::string>{"Visit history", "Besuche"}));
    EXPECT_EQ(notes->elements, (std::vector<std::string>{"Visits can take a few days to appear.",
                                                         "Besuche erscheinen nach einigen Tagen."}));
}

}  // namespace
