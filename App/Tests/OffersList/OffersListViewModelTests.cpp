// The offers-list view model: the title from the place, the header texts, the heading counted
// over the category's offers, rows in the use case's order with their picture fallbacks, and each
// row leading to its offer's details.
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/OfferEntities.h"

#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/UI/OffersList/OffersListViewModel.h"

#include "Rx/Testing/Recorder.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using namespace app::testing;

// The fake's streams are plain fields that a test replaces before making the view model. By
// default the airport is "ABC" named "Abbey Field", there is no terminal, and the offers never
// emit, so a test that leaves the offers alone gets no rows and no heading.
struct FakeOffersUseCase final : domain::FetchOffersForAirportOrTerminalUseCaseType {
    rx::Observable<domain::Airport> airport() const override { return airports; }
    rx::Observable<std::optional<domain::Terminal>> terminal() const override { return terminals; }
    rx::Observable<std::vector<domain::OfferData>> offersData() const override { return offers; }
    rx::Observable<foundation::Data> dataForImage(const std::string& offerId) const override
    {
        // An offer id with no entry in `images` gets a stream that never emits, not one that
        // fails, so its row keeps waiting. Only an error brings the category placeholder.
        const auto found = images.find(offerId);
        return found == images.end() ? rx::Observable<foundation::Data>::never() : found->second;
    }
    rx::Observable<std::vector<domain::OfferData>> offersTupleData(const std::string& category) const override
    {
        // Each category asked for is logged, so a test can count how many times the view model
        // fetched the offers stream. The method is const in the interface, which is why
        // `categories` is mutable.
        categories.push_back(category);
        return offers;
    }

    rx::Observable<domain::Airport> airports =
        rx::Observable<domain::Airport>::just(app::testing::airport("ABC", "Abbey Field"));
    rx::Observable<std::optional<domain::Terminal>> terminals =
        rx::Observable<std::optional<domain::Terminal>>::just(std::nullopt);
    rx::Observable<std::vector<domain::OfferData>> offers = rx::Observable<std::vector<domain::OfferData>>::never();
    std::map<std::string, rx::Observable<foundation::Data>> images;
    mutable std::vector<std::string> categories;
};

// Records the offer id of each navigation in order, with no de-duplication, and counts error
// reports. No screen is shown.
struct RecordingOffersNavigator final : app::OffersListNavigatorType {
    void navigateToOffer(const domain::OutletOffer& outletOffer) override { offers.push_back(outletOffer.offerId()); }
    void showError(const std::exception_ptr&) override { ++errors; }
    std::vector<std::string> offers;
    int errors = 0;
};

domain::OfferData spaOffer(const std::string& id, const std::string& outlet)
{
    // The outlet id is "OUT-" plus the offer id, so spaOffer("F1", "Bloom") gives outlet "OUT-F1"
    // named Bloom holding the spa offer F1. Every row built this way carries the same subtitle in
    // the tests below.
    return domain::OfferData(domain::OutletOffer("OUT-" + id, id, true), detailedOutlet("OUT-" + id, outlet),
                             detailedOffer(id, domain::OfferCategory::spa));
}

class OffersListViewModelTests : public ::testing::Test {
protected:
    std::shared_ptr<app::OffersListViewModel> makeViewModel(const std::string& category = "Spa")
    {
        // The view model takes the fixture's fake use case and navigator, so a test must set the
        // fake's streams before calling this.
        return app::OffersListViewModel::make(useCase, navigator, category);
    }
    // Work at a virtual time.
    void at(rx::TestTime time, std::function<void()> work)
    {
        // The work runs only when the scheduler is advanced past `time`. Its disposable lives in
        // the fixture's bag, so it is not cancelled before then.
        scheduler->scheduleAt(time, std::move(work)).disposed(bag);
    }
    // What `source` delivers at once.
    template <class T>
    std::vector<T> record(const rx::Observable<T>& source)
    {
        return rx::testing::record(source)->elements;
    }

    AppTables tables;
    // Hot and cold test streams made from this scheduler share its virtual clock with the work
    // queued by at().
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    std::shared_ptr<FakeOffersUseCase> useCase = std::make_shared<FakeOffersUseCase>();
    std::shared_ptr<RecordingOffersNavigator> navigator = std::make_shared<RecordingOffersNavigator>();
    rx::DisposeBag bag;
};

TEST_F(OffersListViewModelTests, TitleAndPlaceNamesFollowTheAirportAndTerminal)
{
    struct Case {
        std::optional<domain::Terminal> terminal;
        std::string title;
        std::string terminalName;
    };
    // With no terminal the title is just the airport code and the terminal name is empty. With
    // terminal T2 the title joins code and name: "ABC T2".
    for (const auto& c : {Case{std::nullopt, "ABC", ""}, Case{terminal("ABC2", "T2"), "ABC T2", "T2"}}) {
        // Set before the view model is made, so each case's view model is built over its own
        // terminal.
        useCase->terminals = rx::Observable<std::optional<domain::Terminal>>::just(c.terminal);
        auto viewModel = makeViewModel();
        // value() reads the title straight away, because just() delivers both the airport and the
        // terminal as soon as they are subscribed.
        EXPECT_EQ(viewModel->navigationTitle().value(), c.title);
        EXPECT_EQ(record(viewModel->airportName()), std::vector<std::string>{"Abbey Field"});
        EXPECT_EQ(record(viewModel->terminalName()), std::vector<std::string>{c.terminalName});
    }
}

TEST_F(OffersListViewModelTests, TitleWaitsForBothAndKeepsItsLastValueWhenThePlaceFails)
{
    auto airports = scheduler->createHotObservable<domain::Airport>(
        {rx::next(210, airport("ABC")),
         rx::error<domain::Airport>(260, std::make_exception_ptr(std::runtime_error("x")))});
    auto terminals = scheduler->createHotObservable<std::optional<domain::Terminal>>(
        {rx::next(230, std::optional(terminal("ABC1", "North"))),
         rx::next(250, std::optional(terminal("ABC2", "South")))});
    useCase->airports = airports;
    useCase->terminals = terminals;
    auto viewModel = makeViewModel();
    std::vector<std::string> titles;
    viewModel->navigationTitle()
        .asObservable()
        .subscribe([&](const std::string& t) { titles.push_back(t); })
        .disposed(bag);
    // Trace: the title starts as "". Nothing new is emitted at 210, because there is no terminal
    // yet. At 230 it becomes "ABC North" and at 250 "ABC South". The error at 260 adds no title,
    // leaves "ABC South" as the last one and reaches showError once.
    scheduler->advanceTo(300);
    EXPECT_EQ(titles, (std::vector<std::string>{"", "ABC North", "ABC South"}));
    EXPECT_EQ(navigator->errors, 1) << "the member is told";
}

TEST_F(OffersListViewModelTests, RowsAndHeadingCountTheCategorysOffersInTheUseCasesOrder)
{
    // The second, empty list checks that an empty category clears both the rows and the heading.
    useCase->offers = rx::Observable<std::vector<domain::OfferData>>::of(
        std::vector{spaOffer("F3", "Calm"), spaOffer("F1", "Bloom"), spaOffer("F2", "Aqua")},
        std::vector<domain::OfferData>{});
    auto viewModel = makeViewModel("Spa");
    // The heading uppercases the category and counts the list: "Spa" with three offers gives "ALL
    // SPA OFFERS (3)". An empty list gives "", not a count of 0.
    EXPECT_EQ(record(viewModel->offersHeading()), (std::vector<std::string>{"ALL SPA OFFERS (3)", ""}));
    const auto lists = record(viewModel->offersListCellViewModels());
    ASSERT_EQ(lists.size(), 2u);
    std::vector<std::string> rows;
    for (const auto& row : lists[0])
        rows.push_back(row->title() + " / " + row->subtitle());
    // The rows keep the use case's order F3, F1, F2; they are not sorted by id or by outlet name.
    EXPECT_EQ(rows, (std::vector<std::string>{"Calm / 20% off fragrances", "Bloom / 20% off fragrances",
                                              "Aqua / 20% off fragrances"}));
    EXPECT_TRUE(lists[1].empty());
    // One fetch for the heading stream and one for the rows stream, both with the category the
    // view model was made with.
    EXPECT_EQ(useCase->categories, (std::vector<std::string>{"Spa", "Spa"}));
}

TEST_F(OffersListViewModelTests, EachStreamIsMadeOnceAndEverySubscriptionAsksTheUseCaseAgain)
{
    // A cold stream records when each subscription starts, so the test can tell whether
    // subscribers share one upstream subscription.
    auto offers = scheduler->createColdObservable<std::vector<domain::OfferData>>(
        {rx::next(10, std::vector{spaOffer("F1", "Bloom")})});
    useCase->offers = offers;
    auto viewModel = makeViewModel();
    auto heading = viewModel->offersHeading();
    // The lambda captures `heading` by reference. That works because the test body, and so
    // `heading`, is still alive when the scheduler runs this at 200.
    at(200, [&] { heading.subscribe([](const std::string&) {}).disposed(bag); });
    at(220, [&] { viewModel->offersHeading().subscribe([](const std::string&) {}).disposed(bag); });
    scheduler->advanceTo(300);
    // The use case was asked only once, although offersHeading() was called twice, so the view
    // model builds the stream once and hands out the same one.
    EXPECT_EQ(useCase->categories.size(), 1u);
    // Subscriptions at 200 and 220 both reached the use case's stream, so the heading does not
    // share one upstream subscription between subscribers.
    EXPECT_EQ(offers.subscriptions(), (std::vector<rx::Subscription>{{200}, {220}}));
}

TEST_F(OffersListViewModelTests, APictureThatCannotBeHadShowsTheCategorysPlaceholder)
{
    const auto failure = std::make_exception_ptr(std::runtime_error("no picture"));
    const foundation::Data picture{9, 9};
    struct Case {
        domain::OfferCategory category;
        bool fails;
        std::optional<foundation::Data> expected;
    };
    // A picture that loads is shown as it came. A failed one gives the category's placeholder: spa
    // gives the spa placeholder, dining gives dining, and an unknown category falls back to the
    // retail one.
    const std::vector<Case> cases{
        {domain::OfferCategory::spa, false, picture},
        {domain::OfferCategory::spa, true, app::NSDataAsset::VT::spaOfferPlaceholderImageData()},
        {domain::OfferCategory::dining, true, app::NSDataAsset::VT::diningOfferPlaceholderImageData()},
        {domain::OfferCategory::unknown, true, app::NSDataAsset::VT::retailOfferPlaceholderImageData()},
    };
    for (const auto& c : cases) {
        const auto images = c.fails ? rx::Observable<foundation::Data>::error(failure)
                                    : rx::Observable<foundation::Data>::just(picture);
        // The row is built directly with an action that does nothing, so only the picture fallback
        // is exercised.
        app::OffersListCellViewModel row(
            "Outlet", "Offer", c.category, images,
            rx::Action<rx::Unit, rx::Unit>([](const rx::Unit&) { return rx::Observable<rx::Unit>::empty(); }));
        // Guards the dereference of `expected` below.
        ASSERT_TRUE(c.expected);
        EXPECT_EQ(record(row.imageData()), std::vector<foundation::Data>{*c.expected}) << c.category.rawValue();
    }
}

TEST_F(OffersListViewModelTests, ARowOpensItsOwnOfferAndNothingOnceTheScreenIsGone)
{
    useCase->offers =
        rx::Observable<std::vector<domain::OfferData>>::just({spaOffer("F1", "Bloom"), spaOffer("F2", "Aqua")});
    auto viewModel = makeViewModel();
    // The rows are shared pointers held by the test, so they outlive the view model once it is
    // reset.
    const auto rows = record(viewModel->offersListCellViewModels()).at(0);
    // The navigation happens during execute and subscribe, before the subscription is disposed.
    rows[1]->action().execute(rx::Unit()).subscribe().dispose();
    rows[0]->action().execute(rx::Unit()).subscribe().dispose();
    rows[0]->action().execute(rx::Unit()).subscribe().dispose();
    // After this, a tap must not navigate. The row's action therefore does not keep the view model
    // alive, and it acts only while the screen exists.
    viewModel.reset();
    rows[1]->action().execute(rx::Unit()).subscribe().dispose();
    // Taps in order: row 1, row 0, row 0 again. Repeats are recorded, and the tap after the reset
    // adds nothing.
    EXPECT_EQ(navigator->offers, (std::vector<std::string>{"F2", "F1", "F1"}));
}

}  // namespace
