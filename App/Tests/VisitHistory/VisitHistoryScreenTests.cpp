// The visit history of the demo member with visits since 2019, offscreen: years newest first, the
// rows of the newest year, a refresh on every appearance, a tap to the details, and an update that
// keeps the rows it does not change. Writes visit_history.png and visit_history_scrolled.png.
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/Tests/Support/ActivityRecorder.h"
#include "App/Tests/Support/BundledMember.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/Tests/Support/VisitFixtures.h"
#include "App/UI/Navigator/Scene.h"
#include "App/UI/VisitHistory/VisitHistoryCell.h"
#include "App/UI/VisitHistory/VisitHistoryNavigator.h"
#include "App/UI/VisitHistory/VisitHistorySectionHeaderView.h"
#include "App/UI/VisitHistory/VisitHistoryViewController.h"

#include "Domain/Testing/FakeServices.h"

#include "Foundation/Calendar.h"

#include "PhoneUI/Controllers/NavigationController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace {

using namespace app::testing;

// Each test serves the bundled demo.full member and pushes the visit history on the account tab.
// It checks rows, headers and the activity indicator through the recording presenter. The fixture
// holds the navigator for the whole test.
class VisitHistoryScreenTests : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        serveBundledMember(*services, std::filesystem::path(VELTORA_AIRPORTS_JSON).parent_path() / "bundled",
                           "demo.full");
    }
    // Pushed on the account tab, as the app does.
    app::VisitHistoryViewController& showHistory()
    {
        show(std::make_shared<ui::ViewController>(), app::Tab::account);
        // The navigator gets the fake services, the recording presenter and the fixture's app
        // navigator, whose scenes the tests read.
        navigator = std::make_shared<app::VisitHistoryNavigator>(services, appNavigator, presenter);
        push(*navigator);
        ui::Animation::finishAll();
        settle();
        return static_cast<app::VisitHistoryViewController&>(*stack().topViewController());
    }
    static app::VisitHistoryCell& cell(ui::TableView& table, int row, int section)
    {
        // dynamic_cast on a reference throws std::bad_cast if the row holds another kind of cell.
        return dynamic_cast<app::VisitHistoryCell&>(*table.cellForRow(ui::IndexPath{row, section}));
    }
    static std::string text(const ui::Label& label)
    {
        // A label without attributed text reads as empty.
        return label.attributedText() ? label.attributedText()->string() : "";
    }

    foundation::ScopedRegion device{foundation::Region{"en_GB", "Europe/London"}};
    std::shared_ptr<ActivityRecorder> presenter = std::make_shared<ActivityRecorder>();
    std::shared_ptr<app::VisitHistoryNavigator> navigator;
};

TEST_F(VisitHistoryScreenTests, ADemoMembersVisitsShowByYearNewestFirst)
{
    auto& screen = showHistory();
    auto& table = screen.tableView();
    // Both calls are already recorded when showHistory returns: the refresh started and ended
    // while the screen appeared.
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"show", "hide"})) << "refreshed on appearance";

    // One section per year since 2019, the newest first with the shorter header.
    auto* first = dynamic_cast<app::VisitHistorySectionHeaderView*>(table.headerView(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isInitialSection());
    EXPECT_EQ(first->QWidget::height(), 36);
    auto& newest = cell(table, 0, 0);
    EXPECT_FALSE(text(newest.headingLabel()).empty());
    EXPECT_FALSE(text(newest.subheading1Label()).empty());
    EXPECT_FALSE(text(newest.dateView().monthLabel()).empty());
    EXPECT_EQ(newest.height(), 134);
    EXPECT_TRUE(newest.bodyImageView().image().has_value()) << "the lounge's picture";
    screenshot("visit_history");

    // The bar's title fades in once the header has scrolled away.
    auto* bar = app::navigationBarContent(screen);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->titleLabel().text().value_or(""), "Visit history");
    EXPECT_DOUBLE_EQ(bar->titleLabel().alpha(), 0);
    // 900 points is past the header, so the title is fully shown.
    table.setContentOffset(QPointF(0, 900));
    settle();
    EXPECT_DOUBLE_EQ(bar->titleLabel().alpha(), 1);
    EXPECT_GT(bar->titleLabel().width(), 100) << "the title has the room its text needs";
    screenshot("visit_history_scrolled");
}

TEST_F(VisitHistoryScreenTests, AnUpdateChangesOnlyTheRowOfTheVisitThatChanged)
{
    auto& table = showHistory().tableView();
    // At least three rows must be visible, so that unchanged rows are on screen to be checked.
    const auto shown = table.indexPathsForVisibleItems();
    ASSERT_GE(shown.size(), 3u);
    // A cell that is reused ends the subscriptions in its bag.
    auto reused = std::make_shared<std::set<ui::IndexPath>>();
    // A disposable put in each visible cell's bag records that cell's path when the bag is
    // emptied. The set then lists the rows the update reconfigured.
    for (const auto& path : shown)
        rx::Disposable::create([reused, path] { reused->insert(path); }).disposed(table.cellForRow(path)->disposeBag());

    // The newest visit turns out to have been in the lounge of the oldest.
    auto visits = services->visitHistory->storedVisits.value();
    const auto byDate = [](const domain::Visit& a, const domain::Visit& b) { return a.visitDate() < b.visitDate(); };
    // newest points into the local copy, which is changed and then pushed as the stored list.
    auto newest = std::max_element(visits.begin(), visits.end(), byDate);
    const auto oldest = *std::min_element(visits.begin(), visits.end(), byDate);
    const std::string before = text(cell(table, 0, 0).headingLabel());
    *newest = domain::Visit(newest->visitReference(), newest->visitDate(), newest->creationDate(), oldest.loungeCode(),
                            newest->totalVisitors(), newest->memberChargeCurrency(), newest->memberChargeFee());
    // Only the lounge code changes, so the row keeps its reference and identity while its content
    // differs.
    services->visitHistory->storedVisits.onNext(visits);
    settle();

    EXPECT_EQ(*reused, (std::set<ui::IndexPath>{ui::IndexPath{0, 0}})) << "only the changed row is shown anew";
    // Holds only while the bundled newest and oldest visits are in lounges with different names.
    EXPECT_NE(text(cell(table, 0, 0).headingLabel()), before);
    // The update neither adds rows nor scrolls.
    EXPECT_EQ(table.indexPathsForVisibleItems(), shown);
}

TEST_F(VisitHistoryScreenTests, TappingAVisitOpensItsDetailsAndComingBackRefreshes)
{
    auto& screen = showHistory();
    auto& table = screen.tableView();
    ui::test::tap(&cell(table, 0, 0));
    settle();
    ASSERT_EQ(appNavigator->scenes.size(), 1u);
    // rfind from position 0 checks the scene's prefix; the rest depends on the visit.
    EXPECT_EQ(appNavigator->scenes[0].rfind("visitDetails VF", 0), 0u) << appNavigator->scenes[0];
    EXPECT_FALSE(table.indexPathForSelectedRow().has_value());

    // Back from the details: a new refresh, the indicator shown and hidden again.
    stack().pushViewController(std::make_shared<ui::ViewController>(), false);
    stack().popViewController(false);
    settle();
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"show", "hide", "show", "hide"}));
    ui::test::tap(&cell(table, 0, 0));
    settle();
    // The first tap does not block a second one for the same visit.
    EXPECT_EQ(appNavigator->scenes.size(), 2u) << "the same visit opens again";
}

TEST_F(VisitHistoryScreenTests, ARowShowsItsDateAndNamesAndAReusedRowNeverShowsAnEarlierPicture)
{
    const auto& bytes = app::NSDataAsset::VT::loungePlaceholderImageData();
    ASSERT_TRUE(bytes);
    rx::PublishSubject<foundation::Data> slowPicture;
    // A cell outside any table, configured directly.
    app::VisitHistoryCell row;
    // The picture stream gives no value before reuse, so its picture can only arrive after the
    // cell shows another visit.
    row.configured(app::VisitHistoryCellViewModel(
        item(visit("R1", utc(2025, 3, 5, 12)), "Sky Lounge", std::nullopt, "Heathrow", slowPicture.asObservable())));
    // In London, 12:00 UTC falls on the same day, so the month and day match the UTC date.
    EXPECT_EQ(text(row.dateView().monthLabel()), "Mar");
    EXPECT_EQ(text(row.dateView().dayLabel()), "5");
    EXPECT_EQ(text(row.headingLabel()), "Sky Lounge");
    EXPECT_EQ(text(row.subheading2Label()), "") << "no terminal, an empty third line";

    row.prepareForReuse();
    row.configured(app::VisitHistoryCellViewModel(item(visit("R2", utc(2025, 3, 6, 12)))));
    // The first row's picture arrives late, after the second visit has been configured.
    slowPicture.onNext(*bytes);
    settle();
    EXPECT_EQ(text(row.headingLabel()), "Sky Lounge");
    // The day 6 shows the second visit took the cell. The heading is the same name in both items.
    EXPECT_EQ(text(row.dateView().dayLabel()), "6");
    EXPECT_FALSE(row.bodyImageView().image().has_value()) << "the first row's late picture";
}

TEST_F(VisitHistoryScreenTests, RowsOfOnePictureShareItsDecodingAndOtherPicturesStayTheirOwn)
{
    const auto folder = std::filesystem::path(VELTORA_AIRPORTS_JSON).parent_path() / "bundled" / "pictures" / "lounges";
    const auto first = foundation::Data::contentsOfFile(folder / "lounges-01.png");
    const auto second = foundation::Data::contentsOfFile(folder / "lounges-02.png");
    ASSERT_TRUE(first && second);
    const auto rowOf = [](const char* reference, const foundation::Data& bytes) {
        return app::VisitHistoryCellViewModel(item(visit(reference, utc(2025, 3, 5, 12)), "Sky Lounge", std::nullopt,
                                                   "Heathrow", rx::Observable<foundation::Data>::just(bytes)));
    };
    app::VisitHistoryCell one, sameLounge, otherLounge;
    one.configured(rowOf("P1", *first));
    // A new Data built from the same bytes, so the shared image must follow equal contents, not
    // one shared object.
    sameLounge.configured(rowOf("P2", foundation::Data(first->vector())));
    otherLounge.configured(rowOf("P3", *second));
    settle();
    ASSERT_TRUE(one.bodyImageView().image().has_value());
    ASSERT_TRUE(otherLounge.bodyImageView().image().has_value());
    EXPECT_EQ(one.bodyImageView().image(), sameLounge.bodyImageView().image()) << "decoded once";
    EXPECT_NE(one.bodyImageView().image(), otherLounge.bodyImageView().image());
    // Two empty images would also compare equal, and the size check rules that out.
    EXPECT_NE(one.bodyImageView().image()->size(), QSizeF()) << "a picture, not an empty image";
}

TEST_F(VisitHistoryScreenTests, WithoutVisitsOnlyTheTitleAndTheNoteShowAndALastVisitGoneTakesItsRowAway)
{
    const auto visits = services->visitHistory->storedVisits.value();
    ASSERT_FALSE(visits.empty());
    // Emptied before the screen is shown, so the first list the screen reads has no visits.
    services->visitHistory->storedVisits.onNext({});
    auto& table = showHistory().tableView();
    EXPECT_TRUE(table.indexPathsForVisibleItems().empty());
    EXPECT_NE(find("visitHistoryTitleLabel"), nullptr);
    EXPECT_TRUE(find("noteLabel")->isVisible());
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"show", "hide"}));
    screenshot("visit_history_empty");

    // One visit gives one row, and emptying the list again removes it.
    services->visitHistory->storedVisits.onNext({visits.front()});
    settle();
    EXPECT_EQ(table.indexPathsForVisibleItems().size(), 1u);
    services->visitHistory->storedVisits.onNext({});
    settle();
    EXPECT_TRUE(table.indexPathsForVisibleItems().empty()) << "the last visit removed";
}

TEST_F(VisitHistoryScreenTests, AFailedRefreshTakesTheActivityViewAwayAndKeepsTheVisitsShown)
{
    // Every refresh fails at once, while the stored visits stay as they are.
    services->visitHistory->onUpdate = [] {
        return rx::Completable::error(std::make_exception_ptr(std::runtime_error("service unavailable")));
    };
    ::testing::internal::CaptureStderr();
    // Standard error is captured while the screen appears, and nothing in it may carry the "rx:"
    // prefix.
    auto& table = showHistory().tableView();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FALSE(table.indexPathsForVisibleItems().empty()) << "the stored visits";
    EXPECT_EQ(said.find("rx:"), std::string::npos) << said;
    // A failed refresh only ends the indicator; no scene is opened.
    EXPECT_EQ(appNavigator->scenes, std::vector<std::string>{}) << "no alert, no other screen";
}

TEST_F(VisitHistoryScreenTests, VisitsThatCannotBeReadShowTheErrorAlertNotAnEmptyHistory)
{
    // The stored visits fail before the screen is shown, so its first read is an error.
    services->visitHistory->storedVisits.onError(
        std::make_exception_ptr(std::runtime_error("database disk image is malformed")));
    ::testing::internal::CaptureStderr();
    auto& table = showHistory().tableView();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(table.indexPathsForVisibleItems().empty());
    // The app navigator records one error scene, and the table stays empty.
    EXPECT_EQ(appNavigator->scenes, std::vector<std::string>{"error unknown"});
    EXPECT_EQ(said.find("rx:"), std::string::npos) << said;
}

}  // namespace
