// The visit history of the demo member with visits since 2019, offscreen: years newest first, the
// rows of the newest year, a refresh on every appearance, a tap to the details, and an update that
// keeps the rows it does not change. Writes visit_history.png and visit_history_scrolled.png.
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/ViewTesting.h"
#include "App/Tests/VisitHistory/BundledMember.h"
#include "App/UI/VisitHistory/VisitHistoryCell.h"
#include "App/UI/VisitHistory/VisitHistoryNavigator.h"
#include "App/UI/VisitHistory/VisitHistorySectionHeaderView.h"
#include "App/UI/VisitHistory/VisitHistoryViewController.h"
#include "App/UI/Navigator/Scene.h"

#include "Domain/Testing/FakeServices.h"

#include "Foundation/Calendar.h"

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Testing/UITest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

using namespace app::testing;

// Records the scenes asked for and the activity indicator's shows and hides.
struct RecordingAppNavigator final : app::AppNavigatorType, app::ActivityViewPresenterType {
    rx::Observable<app::Tab> currentlySelectedTab() const override { return rx::Observable<app::Tab>::never(); }
    void popTabsToRoot(const std::vector<app::Tab>&) override {}
    void navigate(const app::Scene& to) override
    {
        if (const auto* details = to.as<app::Scene::VisitDetails>())
            calls.push_back("details " + details->visitHistoryItem.visit().visitReference());
    }
    using ActivityViewPresenterType::showActivityIndicator;
    void showActivityIndicator(app::ActivityViewPresenterStyle) override { calls.push_back("show"); }
    void hideActivityIndicator() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

class VisitHistoryScreenTests : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        serveBundledMember(*services, std::filesystem::path(VELTORA_AIRPORTS_JSON).parent_path() / "bundled",
                           "demo.full");
    }
    void TearDown() override
    {
        stack.reset();
        ui::Animation::finishAll();
        window.reset();
        ui::test::UITest::TearDown();
    }
    app::VisitHistoryViewController& showHistory()
    {
        navigator = std::make_shared<app::VisitHistoryNavigator>(services, appNavigator, appNavigator);
        stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window = std::make_unique<ui::Window>();
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
        stack->pushViewController(navigator->start(), false);
        settle();
        ui::Animation::finishAll();
        settle();
        return static_cast<app::VisitHistoryViewController&>(*stack->topViewController());
    }
    void screenshot(const std::string& name)
    {
        std::filesystem::create_directories(VELTORA_SCREENSHOT_DIR);
        EXPECT_TRUE(ui::test::writePNG(window.get(), std::string(VELTORA_SCREENSHOT_DIR) + "/" + name + ".png"));
    }
    static app::VisitHistoryCell& cell(ui::TableView& table, int row, int section)
    {
        return dynamic_cast<app::VisitHistoryCell&>(*table.cellForRow(ui::IndexPath{row, section}));
    }
    static std::string text(const ui::Label& label)
    {
        return label.attributedText() ? label.attributedText()->string() : "";
    }

    AppTables tables;
    AnalyticsRecorder analytics;
    foundation::ScopedRegion device{foundation::Region{"en_GB", "Europe/London"}};
    std::shared_ptr<domain::testing::FakeServicesProvider> services =
        std::make_shared<domain::testing::FakeServicesProvider>();
    std::shared_ptr<RecordingAppNavigator> appNavigator = std::make_shared<RecordingAppNavigator>();
    std::shared_ptr<app::VisitHistoryNavigator> navigator;
    std::unique_ptr<ui::Window> window;
    std::shared_ptr<ui::NavigationController> stack;
};

TEST_F(VisitHistoryScreenTests, ADemoMembersVisitsShowByYearNewestFirst)
{
    auto& screen = showHistory();
    auto& table = screen.tableView();
    EXPECT_EQ(appNavigator->calls, (std::vector<std::string>{"show", "hide"})) << "refreshed on appearance";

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
    table.setContentOffset(QPointF(0, 900));
    settle();
    EXPECT_DOUBLE_EQ(bar->titleLabel().alpha(), 1);
    screenshot("visit_history_scrolled");
}

TEST_F(VisitHistoryScreenTests, AnUpdateChangesOnlyTheRowOfTheVisitThatChanged)
{
    auto& table = showHistory().tableView();
    const auto shown = table.indexPathsForVisibleItems();
    ASSERT_GE(shown.size(), 3u);
    // A cell that is reused ends the subscriptions in its bag.
    auto reused = std::make_shared<std::set<ui::IndexPath>>();
    for (const auto& path : shown)
        rx::Disposable::create([reused, path] { reused->insert(path); }).disposed(table.cellForRow(path)->disposeBag());

    // The newest visit turns out to have been in the lounge of the oldest.
    auto visits = services->visitHistory->storedVisits.value();
    const auto byDate = [](const domain::Visit& a, const domain::Visit& b) { return a.visitDate() < b.visitDate(); };
    auto newest = std::max_element(visits.begin(), visits.end(), byDate);
    const auto oldest = *std::min_element(visits.begin(), visits.end(), byDate);
    const std::string before = text(cell(table, 0, 0).headingLabel());
    *newest = domain::Visit(newest->visitReference(), newest->visitDate(), newest->creationDate(), oldest.loungeCode(),
                            newest->totalVisitors(), newest->memberChargeCurrency(), newest->memberChargeFee());
    services->visitHistory->storedVisits.onNext(visits);
    settle();

    EXPECT_EQ(*reused, (std::set<ui::IndexPath>{ui::IndexPath{0, 0}})) << "only the changed row is shown anew";
    EXPECT_NE(text(cell(table, 0, 0).headingLabel()), before);
    EXPECT_EQ(table.indexPathsForVisibleItems(), shown);
}

TEST_F(VisitHistoryScreenTests, TappingAVisitOpensItsDetailsAndComingBackRefreshes)
{
    auto& screen = showHistory();
    auto& table = screen.tableView();
    ui::test::tap(&cell(table, 0, 0));
    ASSERT_EQ(appNavigator->calls.size(), 3u);
    EXPECT_EQ(appNavigator->calls[2].rfind("details VF", 0), 0u) << appNavigator->calls[2];
    EXPECT_FALSE(table.indexPathForSelectedRow().has_value());

    stack->pushViewController(std::make_shared<ui::ViewController>(), false);
    stack->popViewController(false);
    settle();
    EXPECT_EQ(std::count(appNavigator->calls.begin(), appNavigator->calls.end(), "show"), 2);
    EXPECT_EQ(std::count(appNavigator->calls.begin(), appNavigator->calls.end(), "hide"), 2);
}

}  // namespace
