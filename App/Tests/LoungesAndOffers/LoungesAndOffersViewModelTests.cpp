// The overview's view model, navigator and section models: the title pairing, the lounges
// section and the offer sections in category order, each built anew per subscription and only
// once the offers arrive, the commands' scenes, and the carousels' counted titles, display modes
// and placeholders.
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/SceneRecorder.h"
#include "App/UI/LoungesAndOffers/Lounges/HorizontalLoungeListViewModel.h"
#include "App/UI/LoungesAndOffers/Lounges/LoungeCellViewModel.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersNavigator.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersViewModel.h"
#include "App/UI/LoungesAndOffers/Offers/HorizontalOffersListViewModel.h"
#include "App/UI/LoungesAndOffers/Offers/OfferCategoryExtensions.h"
#include "App/UI/LoungesAndOffers/Offers/OffersCellViewModel.h"

#include "Domain/Testing/FakeServices.h"

#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace app::testing;
using domain::OfferCategory;

// Airport and terminal start as one-shot just() streams, so the title and place texts are set as
// soon as a view model is made. The lounge list and picture stay silent unless a test sets them.
struct FakeLounges final : domain::FetchLoungesForAirportOrTerminalUseCaseType {
    rx::Observable<domain::Airport> airport() const override { return airports; }
    rx::Observable<std::optional<domain::Terminal>> terminal() const override { return terminals; }
    rx::Observable<std::vector<domain::Lounge>> lounges() const override { return loungeLists; }
    rx::Observable<foundation::Data> dataForPrimaryImage(const std::string&) const override { return picture; }

    rx::Observable<domain::Airport> airports = rx::Observable<domain::Airport>::just(app::testing::airport());
    rx::Observable<std::optional<domain::Terminal>> terminals =
        rx::Observable<std::optional<domain::Terminal>>::just(std::nullopt);
    rx::Observable<std::vector<domain::Lounge>> loungeLists = rx::Observable<std::vector<domain::Lounge>>::never();
    rx::Observable<foundation::Data> picture = rx::Observable<foundation::Data>::never();
};

// Only the offers list and the image data can be set; airport, terminal and offersTupleData are
// always silent. With offerLists left at never(), no offers ever come, which the tests treat as
// signed out.
struct FakeOffers final : domain::FetchOffersForAirportOrTerminalUseCaseType {
    rx::Observable<domain::Airport> airport() const override { return rx::Observable<domain::Airport>::never(); }
    rx::Observable<std::optional<domain::Terminal>> terminal() const override
    {
        return rx::Observable<std::optional<domain::Terminal>>::never();
    }
    rx::Observable<std::vector<domain::OfferData>> offersData() const override { return offerLists; }
    rx::Observable<foundation::Data> dataForImage(const std::string&) const override { return picture; }
    rx::Observable<std::vector<domain::OfferData>> offersTupleData(const std::string&) const override
    {
        return rx::Observable<std::vector<domain::OfferData>>::never();
    }

    rx::Observable<std::vector<domain::OfferData>> offerLists = rx::Observable<std::vector<domain::OfferData>>::never();
    rx::Observable<foundation::Data> picture = rx::Observable<foundation::Data>::never();
};

// Joins title and subtitle with a slash when there is a subtitle; an item titled "Bravo" without
// one gives just "Bravo".
std::vector<std::string> titles(const app::HorizontalListItems& items)
{
    std::vector<std::string> result;
    for (const auto& item : items)
        result.push_back(item->title() + (item->subtitle() ? "/" + *item->subtitle() : ""));
    return result;
}

// The first element the stream delivers at once, if any.
template <class T>
std::optional<T> first(const rx::Observable<T>& stream)
{
    std::optional<T> value;
    // Subscribing and disposing at once keeps only values delivered synchronously. A value sent
    // later is lost and the result stays empty, which is how tests show that a section was not
    // built.
    stream.take(1).subscribe([&](const T& element) { value = element; }).dispose();
    return value;
}

class LoungesAndOffersViewModelTests : public ::testing::Test {
protected:
    // Tests set the fakes' streams before calling this.
    std::shared_ptr<app::LoungesAndOffersViewModel> makeViewModel()
    {
        return app::LoungesAndOffersViewModel::make(lounges, offers, navigator);
    }

    std::shared_ptr<FakeLounges> lounges = std::make_shared<FakeLounges>();
    std::shared_ptr<FakeOffers> offers = std::make_shared<FakeOffers>();
    std::shared_ptr<SceneRecorder> appNavigator = std::make_shared<SceneRecorder>();
    // Built for an airport, yet the terminal given by the lounges fake decides the lounges'
    // view-all scene, as the third test shows.
    std::shared_ptr<app::LoungesAndOffersNavigator> navigator = std::make_shared<app::LoungesAndOffersNavigator>(
        std::make_shared<domain::testing::FakeServicesProvider>(), appNavigator,
        domain::EitherAirportOrTerminal::airport(airport()));
    AppTables tables;
};

TEST_F(LoungesAndOffersViewModelTests, TheTitleIsTheCodeASpaceAndTheTerminalNameTheSpaceStayingForAnAirport)
{
    const std::vector<std::pair<std::optional<domain::Terminal>, std::string>> cases{
        {std::nullopt, "LHR "}, {terminal("LHR5", "Terminal 5"), "LHR Terminal 5"}};
    for (const auto& [place, title] : cases) {
        lounges->terminals = rx::Observable<std::optional<domain::Terminal>>::just(place);
        // Signed out: no offers ever come, the texts are set all the same.
        auto viewModel = makeViewModel();
        // Read at once, because the fakes' just() streams have already delivered the airport and
        // the terminal.
        EXPECT_EQ(viewModel->title().value(), title);
        EXPECT_EQ(viewModel->airportName().value(), "Heathrow");
        // Without a terminal its name is empty rather than missing.
        EXPECT_EQ(viewModel->terminalName().value(), place ? "Terminal 5" : "");
        // Neither section exists yet, because the offers list never arrives.
        EXPECT_FALSE(first(viewModel->loungesViewModel()));
        EXPECT_FALSE(first(viewModel->offersViewModel()));
    }
}

// Input order is spa, retail, spa, dining; sections are expected as retail, dining, spa, with the
// spa offers still S1 then S2.
TEST_F(LoungesAndOffersViewModelTests, OfferSectionsComeRetailDiningSpaEachKeepingTheOffersOrder)
{
    offers->offerLists = rx::Observable<std::vector<domain::OfferData>>::just(
        {offerData("S1", OfferCategory::spa), offerData("R1", OfferCategory::retail),
         offerData("S2", OfferCategory::spa), offerData("D1", OfferCategory::dining)});
    auto viewModel = makeViewModel();
    const auto sections = first(viewModel->offersViewModel());
    ASSERT_TRUE(sections);
    std::vector<std::string> shown;
    for (const auto& section : *sections)
        shown.push_back(*first(section->title()) + ": " + std::to_string(first(section->itemCellViewModels())->size()));
    EXPECT_EQ(shown, (std::vector<std::string>{"Retail offers (1): 1", "Dining offers (1): 1", "Spa offers (2): 2"}));
    // Index 2 is spa after sorting. Its items and view-all command give scenes in execution order,
    // with the list naming the fixture's airport LHR.
    const auto spaItems = *first(sections->at(2)->itemCellViewModels());
    for (const auto& item : spaItems)
        (void)item->action().execute(rx::Unit());
    (void)sections->at(2)->viewAllAction().execute(rx::Unit());
    EXPECT_EQ(appNavigator->scenes,
              (std::vector<std::string>{"offerDetails S1", "offerDetails S2", "offersList airport LHR Spa"}));
}

TEST_F(LoungesAndOffersViewModelTests, TheLoungesSectionWaitsForTheOffersAndEachSubscriptionBuildsItsOwn)
{
    // A subject lets the test decide when the offers arrive.
    rx::PublishSubject<std::vector<domain::OfferData>> offerLists;
    offers->offerLists = offerLists.asObservable();
    lounges->terminals = rx::Observable<std::optional<domain::Terminal>>::just(terminal());
    lounges->loungeLists = rx::Observable<std::vector<domain::Lounge>>::just({lounge("B", "Bravo"), lounge("A", "Alpha")});
    auto viewModel = makeViewModel();
    std::vector<std::shared_ptr<app::HorizontalListViewModelType>> sections;
    rx::DisposeBag bag;
    // Two subscribers to the same stream; each is expected to get its own section object.
    for (int observer = 0; observer < 2; ++observer) {
        viewModel->loungesViewModel()
            .subscribe([&](const std::shared_ptr<app::HorizontalListViewModelType>& s) { sections.push_back(s); })
            .disposed(bag);
    }
    // Lounges are available, but nothing is built before the offers arrive.
    EXPECT_TRUE(sections.empty());
    // An empty offers list is enough to build the lounges section, once per subscriber.
    offerLists.onNext({});
    ASSERT_EQ(sections.size(), 2U);
    // Distinct pointers show that each subscription built its own section.
    EXPECT_NE(sections[0], sections[1]);
    const auto section = std::dynamic_pointer_cast<app::HorizontalLoungeListViewModel>(sections[0]);
    ASSERT_TRUE(section);
    // No offers: the section's bottom line is hidden.
    EXPECT_EQ(first(section->hideBottomSeperator()), true);
    const auto items = *first(section->itemCellViewModels());
    // Items keep the lounge list's order and are not sorted by name.
    EXPECT_EQ(titles(items), (std::vector<std::string>{"Bravo", "Alpha"}));
    (void)items[1]->action().execute(rx::Unit());
    (void)section->viewAllAction().execute(rx::Unit());
    // items[1] is Alpha, code "A". The view-all scene names the terminal LHR5 from the lounges
    // fake, not the navigator's airport.
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"loungeDetails A", "loungesList terminal LHR5"}));
    // A later list of offers builds nothing more.
    offerLists.onNext({});
    EXPECT_EQ(sections.size(), 2U);
}

// Sections that arrive once the view model is gone are still built, without items and with
// view-all commands that lead nowhere; never a missing section.
TEST_F(LoungesAndOffersViewModelTests, SectionsArrivingAfterTheViewModelWentHaveNoItemsAndLeadNowhere)
{
    rx::PublishSubject<std::vector<domain::OfferData>> offerLists;
    offers->offerLists = offerLists.asObservable();
    lounges->loungeLists = rx::Observable<std::vector<domain::Lounge>>::just({lounge("A", "Alpha")});
    auto viewModel = makeViewModel();
    std::vector<std::shared_ptr<app::HorizontalListViewModelType>> loungeSections;
    std::vector<app::HorizontalListViewModels> offerSections;
    rx::DisposeBag bag;
    viewModel->loungesViewModel()
        .subscribe([&](const std::shared_ptr<app::HorizontalListViewModelType>& s) { loungeSections.push_back(s); })
        .disposed(bag);
    viewModel->offersViewModel()
        .subscribe([&](const app::HorizontalListViewModels& s) { offerSections.push_back(s); })
        .disposed(bag);
    // The weak pointer proves the model is really released; the open subscriptions do not keep it
    // alive.
    std::weak_ptr<app::LoungesAndOffersViewModel> gone = viewModel;
    viewModel.reset();
    ASSERT_TRUE(gone.expired());

    // The offers arrive only after the model is gone.
    offerLists.onNext({offerData("S1", OfferCategory::spa), offerData("R1", OfferCategory::retail)});

    ASSERT_EQ(loungeSections.size(), 1U);
    const auto section = std::dynamic_pointer_cast<app::HorizontalLoungeListViewModel>(loungeSections[0]);
    ASSERT_TRUE(section) << "a lounges section, not a missing one";
    // No items, even though the lounges fake holds Alpha.
    EXPECT_EQ(first(section->itemCellViewModels()), app::HorizontalListItems{});
    // Offers were given here, so the bottom line is not hidden, unlike the empty-offers case.
    EXPECT_EQ(first(section->hideBottomSeperator()), false);
    (void)section->viewAllAction().execute(rx::Unit());

    ASSERT_EQ(offerSections.size(), 1U);
    std::vector<std::string> shown;
    for (const auto& offerSection : offerSections[0]) {
        shown.push_back(*first(offerSection->title()) + ": " +
                        std::to_string(first(offerSection->itemCellViewModels())->size()));
        (void)offerSection->viewAllAction().execute(rx::Unit());
    }
    // Titles count zero, and the retail-before-spa order still holds.
    EXPECT_EQ(shown, (std::vector<std::string>{"Retail offers (0): 0", "Spa offers (0): 0"}));
    // None of the view-all commands executed above produced a scene.
    EXPECT_TRUE(appNavigator->scenes.empty());
}

TEST_F(LoungesAndOffersViewModelTests, ACarouselsCountDecidesItsTitleViewAllModeAndRatios)
{
    struct Case {
        bool offers;
        std::size_t count;
        std::string title;
        bool viewAllHidden;
        app::HorizontalListViewDisplayMode mode;
        float widthRatio;
        float aspectRatio;
    };
    using Mode = app::HorizontalListViewDisplayMode;
    // With up to one item, view all is hidden and the section is single, full width and 16:9. Two
    // lounges show view all and switch to multiple at 0.8 of the width, still 16:9. Three offers
    // switch to multiple at 0.6 of the width and 4:3.
    const std::vector<Case> cases{
        {false, 0, "Lounges (0)", true, Mode::single, 1.0F, 16.0F / 9},
        {false, 1, "Lounges (1)", true, Mode::single, 1.0F, 16.0F / 9},
        {false, 2, "Lounges (2)", false, Mode::multiple, 0.8F, 16.0F / 9},
        {true, 1, "Dining offers (1)", true, Mode::single, 1.0F, 16.0F / 9},
        {true, 3, "Dining offers (3)", false, Mode::multiple, 0.6F, 4.0F / 3},
    };
    // Each case builds a fresh section over a one-shot list of count items, with a view-all
    // command that does nothing.
    for (const auto& c : cases) {
        app::HorizontalListItems items;
        for (std::size_t i = 0; i < c.count; ++i) {
            // Lounge cells fill both kinds of section; only their number matters here.
            items.push_back(std::make_shared<app::LoungeCellViewModel>(
                "L", rx::Observable<foundation::Data>::never(), rx::Action<rx::Unit, rx::Unit>([](const rx::Unit&) {
                    return rx::Observable<rx::Unit>::empty();
                })));
        }
        const auto itemStream = rx::Observable<app::HorizontalListItems>::just(items);
        const rx::Action<rx::Unit, rx::Unit> none([](const rx::Unit&) { return rx::Observable<rx::Unit>::empty(); });
        std::shared_ptr<app::HorizontalListViewModelType> section;
        if (c.offers) {
            section = app::HorizontalOffersListViewModel::make(
                rx::Observable<domain::OfferCategory>::just(OfferCategory::dining), itemStream, none);
        } else {
            section = app::HorizontalLoungeListViewModel::make(itemStream, none, rx::Observable<bool>::just(false));
        }
        // The title embeds the item count, so three items in a dining section give "Dining offers
        // (3)".
        EXPECT_EQ(first(section->title()), c.title);
        EXPECT_EQ(first(section->hideViewAllButton()), c.viewAllHidden) << c.title;
        EXPECT_EQ(section->currentDisplayMode().value(), c.mode) << c.title;
        EXPECT_FLOAT_EQ(section->imageWidthRatio().value(), c.widthRatio) << c.title;
        EXPECT_FLOAT_EQ(section->imageAspectRatio().value(), c.aspectRatio) << c.title;
    }
}

TEST_F(LoungesAndOffersViewModelTests, AFailingPictureBecomesTheItemsPlaceholderAndOtherPicturesPassThrough)
{
    using Item = std::shared_ptr<app::HorizontalListItemViewModelType>;
    using Make = std::function<Item(const rx::Observable<foundation::Data>&, const rx::Action<rx::Unit, rx::Unit>&)>;
    // Each case pairs an item kind with the placeholder it is expected to show; an offer of
    // unknown category uses the retail placeholder.
    const std::vector<std::pair<Make, std::optional<foundation::Data>>> cases{
        {[](const auto& pictures, const auto& none) {
             return std::make_shared<app::LoungeCellViewModel>("L", pictures, none);
         },
         app::NSDataAsset::VT::loungePlaceholderImageData()},
        {[](const auto& pictures, const auto& none) {
             return std::make_shared<app::OffersCellViewModel>("O", "T", OfferCategory::dining, pictures, none);
         },
         app::NSDataAsset::VT::diningOfferPlaceholderImageData()},
        {[](const auto& pictures, const auto& none) {
             return std::make_shared<app::OffersCellViewModel>("O", "T", OfferCategory::unknown, pictures, none);
         },
         app::NSDataAsset::VT::retailOfferPlaceholderImageData()},
    };
    const foundation::Data bytes{1, 2, 3};
    const rx::Action<rx::Unit, rx::Unit> none([](const rx::Unit&) { return rx::Observable<rx::Unit>::empty(); });
    for (const auto& [make, placeholder] : cases) {
        ASSERT_TRUE(placeholder);
        // A fresh scheduler per case, so every start() subscribes at 200 and the cold events land
        // at 210 and 220.
        auto scheduler = std::make_shared<rx::TestScheduler>();
        const auto failing = scheduler->createColdObservable<foundation::Data>(
            {rx::next(10, bytes), rx::error<foundation::Data>(20, std::make_exception_ptr(std::runtime_error("gone")))});
        const auto item = make(failing, none);
        auto result = scheduler->start([&] { return item->imageData(); });
        // The real bytes at 210 pass through; the error at 220 becomes the placeholder, and the
        // stream completes in the same tick.
        EXPECT_EQ(result->events(), (std::vector<rx::Recorded<rx::Event<foundation::Data>>>{
                                        rx::next(210, bytes), rx::next(220, *placeholder),
                                        rx::completed<foundation::Data>(220)}));
    }
}

TEST(OfferCategoryTests, CategoriesSortRetailDiningSpaUnknown)
{
    std::vector<domain::OfferCategory> categories{OfferCategory::spa, OfferCategory::unknown, OfferCategory::retail,
                                                  OfferCategory::dining};
    // Sorting by sortOrder must put unknown last, after retail, dining and spa.
    std::sort(categories.begin(), categories.end(), [](auto a, auto b) {
        return app::OfferCategory::sortOrder(a) < app::OfferCategory::sortOrder(b);
    });
    EXPECT_EQ(categories, (std::vector<domain::OfferCategory>{OfferCategory::retail, OfferCategory::dining,
                                                              OfferCategory::spa, OfferCategory::unknown}));
    EXPECT_EQ(app::OfferCategory::localisationKey(OfferCategory::unknown), "");
}

// Each count sets the mode, then the width ratio, then (offers only) the aspect ratio, every one
// delivered even when unchanged; nothing more once the carousel's model is gone.
TEST_F(LoungesAndOffersViewModelTests, EachCountSetsTheModeThenTheWidthThenTheAspectRatioEvenWhenUnchanged)
{
    const rx::Action<rx::Unit, rx::Unit> none([](const rx::Unit&) { return rx::Observable<rx::Unit>::empty(); });
    // Builds a list of count lounge cells; the offers section receives them too, since only the
    // count is read.
    const auto listOf = [&none](std::size_t count) {
        app::HorizontalListItems items;
        for (std::size_t i = 0; i < count; ++i)
            items.push_back(
                std::make_shared<app::LoungeCellViewModel>("L", rx::Observable<foundation::Data>::never(), none));
        return items;
    };
    for (const bool offers : {false, true}) {
        rx::PublishSubject<app::HorizontalListItems> lists;
        std::shared_ptr<app::HorizontalListViewModelType> section;
        if (offers) {
            section = app::HorizontalOffersListViewModel::make(
                rx::Observable<domain::OfferCategory>::just(OfferCategory::dining), lists.asObservable(), none);
        } else {
            section =
                app::HorizontalLoungeListViewModel::make(lists.asObservable(), none, rx::Observable<bool>::just(false));
        }
        std::vector<std::string> log;
        rx::DisposeBag bag;
        // Subscribed in mode, width, aspect order, so the first three log lines are the values
        // each holds before any list arrives.
        section->currentDisplayMode()
            .asObservable()
            .subscribe([&log](app::HorizontalListViewDisplayMode mode) {
                log.push_back(mode == app::HorizontalListViewDisplayMode::single ? "single" : "multiple");
            })
            .disposed(bag);
        section->imageWidthRatio()
            .asObservable()
            .subscribe([&log](float ratio) { log.push_back("width " + std::to_string(ratio).substr(0, 4)); })
            .disposed(bag);
        section->imageAspectRatio()
            .asObservable()
            .subscribe([&log](float ratio) { log.push_back("aspect " + std::to_string(ratio).substr(0, 4)); })
            .disposed(bag);
        // Three, three again, then one: the repeated three must log again, which proves unchanged
        // values are still delivered.
        for (const std::size_t count : {3, 3, 1})
            lists.onNext(listOf(count));
        // Dropping the section ends the logging, so the list of two sent next adds no lines.
        section.reset();
        lists.onNext(listOf(2));
        // Lounge sections log only mode and width per count: after the starting values, 3 gives
        // multiple and 0.80 twice, and 1 gives single and 1.00.
        const std::vector<std::string> lounges{"multiple",   "width 0.80", "aspect 1.77",  // current values
                                               "multiple",   "width 0.80", "multiple",
                                               "width 0.80", "single",     "width 1.00"};
        // Offer sections log all three per count: 3 gives multiple, 0.60 and 1.33, while 1 gives
        // single, 1.00 and 1.77.
        const std::vector<std::string> offerSections{"single",   "width 0.60", "aspect 1.33",  // current values
                                                     "multiple", "width 0.60", "aspect 1.33",
                                                     "multiple", "width 0.60", "aspect 1.33",
                                                     "single",   "width 1.00", "aspect 1.77"};
        EXPECT_EQ(log, offers ? offerSections : lounges) << (offers ? "offers" : "lounges");
    }
}

}  // namespace
