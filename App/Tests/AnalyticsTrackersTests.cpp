/*
 * Tests the analytics path from three sides: the monitoring tracker rewriting an event's
 * parameters before passing it on as a breadcrumb, the service handing one event to each of its
 * trackers in list order, and the file-backed packages that write one JSON object per line.
 * Recording doubles capture what arrives as Record values, which are compared as whole vectors.
 * Each package test gets its own temporary folder, emptied before and after, and reads the written
 * file back line by line as JSON.
 */
#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/NewRelicTracker.h"
#include "App/Analytics/ScreenEvent.h"
#include "App/Analytics/StandInPackages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace app {
namespace {

// One observed call: which recorder saw it, the name, and the parameters. The defaulted equality
// lets EXPECT_EQ compare whole vectors of them.
struct Record {
    std::string who;
    std::string name;
    AnalyticsParams params;
    bool operator==(const Record&) const = default;
};

// Takes the place of the integration the monitoring tracker writes to, and keeps each breadcrumb
// under the tag "newRelic".
struct RecordingIntegration final : NewRelicIntegration {
    std::vector<Record> records;
    void recordBreadcrumb(const std::string& name, const AnalyticsParams& attributes) override
    {
        records.push_back({"newRelic", name, attributes});
    }
};

struct RecordingTracker final : AnalyticsTracker {
    // The log is held by reference, so the vector must outlive the tracker. Two trackers sharing
    // one vector reveal the order in which the service reached them.
    RecordingTracker(std::string name, std::vector<Record>& log) : name(std::move(name)), log(log) {}
    std::string name;
    std::vector<Record>& log;
    void track(const AnalyticsEvent& event) override { log.push_back({name, event.name(), event.params()}); }
};

// An event with arbitrary parameters.
struct PlainEvent final : AnalyticsEvent {
    PlainEvent(std::string n, AnalyticsParams p) : n(std::move(n)), p(std::move(p)) {}
    std::string n;
    AnalyticsParams p;
    std::string name() const override { return n; }
    AnalyticsParams params() const override { return p; }
};

TEST(AnalyticsTrackersTests, MonitoringTrackerPrefixesOnlyTheRestrictedKey)
{
    auto integration = std::make_shared<RecordingIntegration>();
    NewRelicTracker tracker(integration);

    tracker.track(SearchEvent("LHR"));
    tracker.track(LogoutEvent());
    // Only the exact key "category" is renamed to "app_category", and its value replaces an
    // "app_category" already present, so "theirs" is lost. "Category" differs in case and passes
    // through unchanged. An event without parameters still arrives, with an empty map.
    tracker.track(PlainEvent("custom", {{"category", "mine"}, {"app_category", "theirs"}, {"Category", "kept"}}));

    const std::vector<Record> expected = {
        {"newRelic", "search", {{"app_category", "UI_airport_name"}, {"action", "airportSearch"}, {"label", "LHR"}}},
        {"newRelic", "logout", {}},
        {"newRelic", "custom", {{"app_category", "mine"}, {"Category", "kept"}}},
    };
    EXPECT_EQ(integration->records, expected);
}

TEST(AnalyticsTrackersTests, ServiceHandsEachEventToEveryTrackerInListOrderOnce)
{
    std::vector<Record> log;
    AnalyticsService service;
    service.analyticsTracers = {std::make_shared<RecordingTracker>("first", log),
                                std::make_shared<RecordingTracker>("second", log)};

    // One call must give exactly one record per tracker, with the first tracker before the second.
    service.trackInAnalytics(LoggedInEvent(true));

    const std::vector<Record> expected = {{"first", "login", {{"successful", "logged-in"}}},
                                          {"second", "login", {{"successful", "logged-in"}}}};
    EXPECT_EQ(log, expected);
}

class StandInPackagesTests : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep concurrent runs and different tests out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() /
              ("veltora-standins-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run left behind, so the file holds only this test's
        // lines.
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::vector<nlohmann::json> lines(const std::filesystem::path& file)
    {
        std::vector<nlohmann::json> result;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            // Each line must be a complete JSON document. parse throws on anything else, which
            // fails the test.
            result.push_back(nlohmann::json::parse(line));
        }
        return result;
    }
    static std::string contents(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path dir;
};

TEST_F(StandInPackagesTests, UsageAnalyticsLogsOneJsonLinePerEventOnceConfigured)
{
    // The nested folder does not exist yet, so the package has to create it before writing.
    UsageAnalyticsPackage package(dir / "nested" / "analytics.jsonl");
    package.logEvent("early", {});
    package.configure({"app-id", "placeholder-api-key"});
    package.logEvent("search", {{"label", "Zürich \"ZRH\"\n"}});
    package.logEvent("logout", {});

    // The event logged before configure is not written. The label, with an umlaut, quotes and a
    // newline, must survive escaping and still fill only one line.
    const auto logged = lines(dir / "nested" / "analytics.jsonl");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], (nlohmann::json{{"name", "search"}, {"parameters", {{"label", "Zürich \"ZRH\"\n"}}}}));
    EXPECT_EQ(logged[1], (nlohmann::json{{"name", "logout"}, {"parameters", nlohmann::json::object()}}));
    EXPECT_EQ(contents(dir / "nested" / "analytics.jsonl").find("placeholder-api-key"), std::string::npos);
}

TEST_F(StandInPackagesTests, MonitoringRecordsBreadcrumbsOnceStartedAndNeverWritesTheToken)
{
    MonitoringPackage package(dir / "monitoring.jsonl");
    package.recordBreadcrumb("before start", {});
    package.start("secret-monitoring-token");
    package.recordBreadcrumb("screenView", {{"screen_name", "HOME"}});

    const auto logged = lines(dir / "monitoring.jsonl");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], (nlohmann::json{{"name", "screenView"}, {"parameters", {{"screen_name", "HOME"}}}}));
    EXPECT_EQ(contents(dir / "monitoring.jsonl").find("secret-monitoring-token"), std::string::npos);
}

TEST_F(StandInPackagesTests, AnUnwritableLogLosesTheEntryWithoutFailing)
{
    std::filesystem::create_directories(dir);
    // A plain file where the log's folder should be makes creating that folder fail, and append
    // must return without throwing or writing.
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    EventLog log(dir / "blocker" / "events.jsonl");
    log.append("screenView", {{"screen_name", "HOME"}});
    EXPECT_FALSE(std::filesystem::exists(dir / "blocker" / "events.jsonl"));
}

} // namespace
} // namespace app
