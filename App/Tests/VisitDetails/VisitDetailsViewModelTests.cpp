// The visit details model: five titled rows written in the device's region, the lounge's texts and
// picture, and whether the cost shows; every failure has its stand-in.
#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/VisitFixtures.h"
#include "App/UI/VisitDetails/VisitDetailsViewModel.h"

#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using namespace app::testing;
using foundation::Region;

const Region london{"en_GB", "Europe/London"};

// Every model is built against two fakes: a history use case, which hands out the stream stored
// under the visit's reference, and a profile use case. The test scheduler is mocked in as the
// sharing scheduler, so values come as the test advances it.
class VisitDetailsViewModelTests : public ::testing::Test {
protected:
    std::unique_ptr<app::VisitDetailsViewModel> makeViewModel(const domain::Visit& visit,
                                                              rx::Observable<domain::VisitHistoryItem> items)
    {
        // insert_or_assign replaces a stream left by an earlier case under the same reference, so
        // loops that reuse "VR-1" read their own item.
        useCase->items.insert_or_assign(visit.visitReference(), std::move(items));
        return std::make_unique<app::VisitDetailsViewModel>(visit, useCase, profiles);
    }
    std::unique_ptr<app::VisitDetailsViewModel> makeViewModel(const domain::VisitHistoryItem& shown)
    {
        // The shown item is given once, then the stream completes.
        return makeViewModel(shown.visit(), rx::Observable<domain::VisitHistoryItem>::just(shown));
    }
    // Every value the stream gives until the scheduler has nothing left to run.
    template <class T>
    std::vector<T> values(const rx::Observable<T>& stream)
    {
        // Subscribes, runs the scheduler 100 ticks past now and returns what came. The bag ends
        // the subscription on return, so later values are not counted.
        std::vector<T> result;
        rx::DisposeBag bag;
        stream.subscribe([&](const T& value) { result.push_back(value); }).disposed(bag);
        scheduler->advanceTo(scheduler->clock() + 100);
        return result;
    }
    template <class T>
    std::vector<T> values(const rx::Driver<T>& driver)
    {
        return values(driver.asObservable());
    }
    // A row as "title: value".
    std::vector<std::string> row(const rx::Driver<app::TitledParagraph>& driver)
    {
        std::vector<std::string> shown;
        for (const auto& value : values(driver))
            shown.push_back(value->title() + ": " + value->paragraph().value_or("<none>"));
        return shown;
    }

    VisitTexts texts;
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    // Declared after scheduler because members are built in declaration order and the mock takes
    // the scheduler.
    rx::SharingScheduler::Mock mock{scheduler};
    std::shared_ptr<FakeVisitHistoryUseCase> useCase = std::make_shared<FakeVisitHistoryUseCase>();
    std::shared_ptr<FakeUserProfileUseCase> profiles = std::make_shared<FakeUserProfileUseCase>();
};

TEST_F(VisitDetailsViewModelTests, RowsAreWrittenInTheDevicesRegion)
{
    // NaN cannot be written as an amount. With an empty currency, the expected row is "-", a space
    // and the empty currency, giving "- ".
    const double noFee = std::numeric_limits<double>::quiet_NaN();
    // In the Berlin case, 23:30 UTC is 00:30 local, one hour east, so the visit date falls on the
    // next day, with German names and a decimal comma. 1234.5 in London shows grouping and two
    // decimals, 1,234.50.
    const struct {
        const char* situation;
        Region region;
        domain::Visit visit;
        std::vector<std::string> rows;  // reference, visit date, processed date, people, cost
    } cases[] = {
        {"one member, no charge",
         london,
         domain::Visit("VR-1", utc(2018, 4, 3, 9), utc(2018, 4, 4, 22), "L", 1, "GBP", 0),
         {"VR-1", "Tuesday 3 April, 2018", "Wednesday 4 April, 2018", "1", "0.00 GBP"}},
        {"several visitors, grouped amount",
         london,
         domain::Visit("VR-2", utc(2025, 3, 5, 12), utc(2025, 3, 5, 12), "L", 1000, "GBP", 1234.5),
         {"VR-2", "Wednesday 5 March, 2025", "Wednesday 5 March, 2025", "1000", "1,234.50 GBP"}},
        {"decimal comma, local day after midnight",
         Region{"de_DE", "Europe/Berlin"},
         domain::Visit("VR-3", utc(2024, 12, 31, 23, 30), utc(2025, 1, 2, 12), "L", 3, "EUR", 12.5),
         {"VR-3", "Mittwoch 1 Januar, 2025", "Donnerstag 2 Januar, 2025", "3", "12,50 EUR"}},
        {"a fee that cannot be written, no currency",
         london,
         domain::Visit("VR-4", utc(2025, 3, 5, 12), utc(2025, 3, 5, 12), "L", 2, "", noFee),
         {"VR-4", "Wednesday 5 March, 2025", "Wednesday 5 March, 2025", "2", "- "}},
    };
    // Each case gets a fresh scoped region, set before its model is made and held while the rows
    // are read.
    for (const auto& c : cases) {
        foundation::ScopedRegion device(c.region);
        auto viewModel = makeViewModel(item(c.visit));
        // Each row is kept as the list of values it gave, so a row that gives two values, or none,
        // fails the comparison.
        const std::vector<std::vector<std::string>> shown{
            row(viewModel->referenceNumber()), row(viewModel->visitDate()), row(viewModel->processedDate()),
            row(viewModel->numberOfPeople()), row(viewModel->totalCost())};
        const std::vector<std::vector<std::string>> expected{
            {"Reference number: " + c.rows[0]}, {"Visit date: " + c.rows[1]}, {"Processed date: " + c.rows[2]},
            {"Number of people: " + c.rows[3]}, {"Total cost: " + c.rows[4]}};
        EXPECT_EQ(shown, expected) << c.situation;
    }
}

TEST_F(VisitDetailsViewModelTests, TitleSubtitleAndPictureComeFromTheVisitsItem)
{
    const auto v = visit("VR-1", utc(2025, 3, 5, 12));
    // A missing terminal and an empty terminal both leave only the airport in the subtitle. A
    // present terminal comes first, joined to the airport by a comma.
    const struct {
        std::optional<std::string> terminal;
        std::string subtitle;
    } cases[] = {{"Terminal 2", "Terminal 2, Airport A"}, {std::nullopt, "Airport A"}, {"", "Airport A"}};
    for (const auto& c : cases) {
        auto viewModel = makeViewModel(item(v, "Sky Lounge", c.terminal, "Airport A"));
        EXPECT_EQ(values(viewModel->loungeTitle()), std::vector<std::string>{"Sky Lounge"});
        EXPECT_EQ(values(viewModel->loungeSubTitle()), std::vector<std::string>{c.subtitle});
        const auto image = viewModel->loungeImage();
        EXPECT_EQ(values(image), std::vector<foundation::Data>{foundation::Data::fromString("jpeg")});
    }
    // The fake records each requested reference. There are three, one per model, even though each
    // model's title, subtitle and image are all read.
    EXPECT_EQ(useCase->requested, (std::vector<std::string>{"VR-1", "VR-1", "VR-1"})) << "asked once per model";
}

TEST_F(VisitDetailsViewModelTests, AFailedItemShowsDashesEmptyTextsAndThePlaceholder)
{
    const auto failure = std::make_exception_ptr(std::runtime_error("no such lounge"));
    // The item stream fails at once, so every row and text must come from the failure path.
    auto viewModel =
        makeViewModel(visit("VR-1", utc(2025, 3, 5, 12)), rx::Observable<domain::VisitHistoryItem>::error(failure));
    EXPECT_EQ(row(viewModel->referenceNumber()), std::vector<std::string>{"Reference number: -"});
    EXPECT_EQ(row(viewModel->totalCost()), std::vector<std::string>{"Total cost: -"});
    EXPECT_EQ(values(viewModel->loungeTitle()), std::vector<std::string>{""});
    EXPECT_EQ(values(viewModel->loungeSubTitle()), std::vector<std::string>{""});
    EXPECT_EQ(values(viewModel->loungeImage()),
              std::vector<foundation::Data>{*app::NSDataAsset::VT::loungePlaceholderImageData()});

    // A picture that fails on its own gives the placeholder too; the same stream on every read.
    const auto noPicture = rx::Observable<foundation::Data>::error(failure);
    // Here the item arrives, but its own picture stream fails.
    auto other = makeViewModel(item(visit("VR-2", utc(2025, 3, 5, 12)), "Sky", "T", "A", noPicture));
    EXPECT_EQ(values(other->loungeImage()), std::vector<foundation::Data>{*app::NSDataAsset::VT::loungePlaceholderImageData()});
}

TEST_F(VisitDetailsViewModelTests, RowTitlesFollowTheLanguageAndKeepTheirValues)
{
    auto viewModel = makeViewModel(item(visit("VR-1", utc(2025, 3, 5, 12))));
    std::vector<std::string> shown;
    rx::DisposeBag bag;
    viewModel->referenceNumber()
        .drive([&](const app::TitledParagraph& row) { shown.push_back(row->title() + ": " + *row->paragraph()); })
        .disposed(bag);
    // The first advance comes before the switch, so the first row is in English. The second
    // advance delivers the German title with the same value.
    scheduler->advanceTo(scheduler->clock() + 10);
    texts.setLanguage("de");
    scheduler->advanceTo(scheduler->clock() + 10);
    EXPECT_EQ(shown, (std::vector<std::string>{"Reference number: VR-1", "Referenznummer: VR-1"}));
}

TEST_F(VisitDetailsViewModelTests, TheCostShowsOnlyForMembersNotBilledOnward)
{
    // Rebuilds the signed-in member's profile, changing only the fifteenth argument, the
    // onward-billing flag.
    const auto profile = [](bool onwardBilling) {
        const auto p = memberProfile(true);
        return domain::UserProfile(p.isDMCAvailable(), p.sourceCode(), p.title(), p.initial(), p.forename(), p.surname(),
                                   p.email(), p.phoneNumber(), p.membershipNumber(), p.membershipCreationDate(),
                                   p.membershipExpiryDate(), p.dmcBarcode(), p.paymentCard(), p.hasOfferSetId(),
                                   onwardBilling, p.consumerType());
    };
    using Profiles = rx::Observable<std::optional<domain::UserProfile>>;
    // A signed-out member gives no value at all, while a failing profile stream gives false and
    // hides the cost.
    const struct {
        const char* situation;
        Profiles profiles;
        std::vector<bool> shown;
    } cases[] = {
        {"billed to the member", Profiles::just(profile(false)), {true}},
        {"billed onward", Profiles::just(profile(true)), {false}},
        {"signed out", Profiles::just(std::nullopt), {}},
        {"the profile fails", Profiles::error(std::make_exception_ptr(std::runtime_error("x"))), {false}},
    };
    for (const auto& c : cases) {
        // Set before the model is made, so each model reads its own case's stream.
        profiles->profiles = c.profiles;
        auto viewModel = makeViewModel(item(visit("VR-1", utc(2025, 3, 5, 12))));
        EXPECT_EQ(values(viewModel->showTotalCost()), c.shown) << c.situation;
    }
}

}  // namespace
