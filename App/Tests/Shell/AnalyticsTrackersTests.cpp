/*
 * Tests each analytics layer on its own. It covers NewRelicTracker's key renaming,
 * AnalyticsService's fan-out to its tracker list, and FirebaseTracker's configuration and default
 * parameters. It also covers UsageAnalyticsPackage, MonitoringPackage and EventLog, which write
 * events to JSON-lines files. Recording fakes capture every call as a Record, so a whole sequence
 * compares in one assertion. FirebaseTracker reads an options property list from a bundle folder
 * in its constructor and ends the program when that resource is absent or unreadable, so that case
 * runs as a death test.
 */
#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/FirebaseTracker.h"
#include "App/Analytics/NewRelicTracker.h"
#include "App/Analytics/ScreenEvent.h"
#include "App/Analytics/StandInPackages.h"

#include "Foundation/Bundle.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Testing/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sys/stat.h>
#include <fstream>

namespace app {
namespace {

using foundation::testing::TemporaryDirectory;

// who names the receiver: "newRelic", "firebase", or a recording tracker's own name.
struct Record {
    std::string who;
    std::string name;
    AnalyticsParams params;
    bool operator==(const Record&) const = default;
};

// Captures the breadcrumbs that NewRelicTracker hands on, after its key renaming.
struct RecordingIntegration final : NewRelicIntegration {
    std::vector<Record> records;
    void recordBreadcrumb(const std::string& name, const AnalyticsParams& attributes) override
    {
        records.push_back({"newRelic", name, attributes});
    }
};

// Logs under its own name, so the shared list shows which tracker saw an event and in what order.
struct RecordingTracker final : AnalyticsTracker {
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
    // Only the exact key "category" is renamed. It overwrites the event's own app_category, so
    // "theirs" is lost, while the differently cased "Category" passes through.
    tracker.track(PlainEvent("custom", {{"category", "mine"}, {"app_category", "theirs"}, {"Category", "kept"}}));

    // SearchEvent's category becomes app_category. LogoutEvent's empty map arrives empty, with
    // nothing added.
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
    // Both trackers append to one log, so the order of delivery is visible.
    service.analyticsTracers = {std::make_shared<RecordingTracker>("first", log),
                                std::make_shared<RecordingTracker>("second", log)};

    // One call must produce exactly one record per tracker, first and then second.
    service.trackInAnalytics(LoggedInEvent(true));

    const std::vector<Record> expected = {{"first", "login", {{"successful", "logged-in"}}},
                                          {"second", "login", {{"successful", "logged-in"}}}};
    EXPECT_EQ(log, expected);
}

// Keeps configure calls apart from events, so a test can check that configuration happens once.
struct RecordingFirebaseAnalytics final : FirebaseAnalytics {
    std::vector<AnalyticsOptions> configurations;
    std::vector<Record> records;
    void configure(const AnalyticsOptions& options) override { configurations.push_back(options); }
    void logEvent(const std::string& name, const AnalyticsParams& parameters) override
    {
        records.push_back({"firebase", name, parameters});
    }
};

class FirebaseTrackerTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        using foundation::PropertyList;
        // A valid resource with two string values, and a second whose apiKey is a number, to
        // trigger the unreadable case.
        const PropertyList options(PropertyList::Dictionary{{"appID", "app"}, {"apiKey", "key"}});
        ASSERT_FALSE(options.xmlData().writeAtomically(folder.path() / "Options.plist"));
        const PropertyList notOptions(PropertyList::Dictionary{{"appID", "app"}, {"apiKey", 12}});
        ASSERT_FALSE(notOptions.xmlData().writeAtomically(folder.path() / "Incomplete.plist"));
    }

    TemporaryDirectory folder;
    std::shared_ptr<foundation::Bundle> bundle = std::make_shared<foundation::Bundle>(folder.path());
    std::shared_ptr<RecordingFirebaseAnalytics> firebase = std::make_shared<RecordingFirebaseAnalytics>();
};

TEST_F(FirebaseTrackerTests, ConfiguresThePackageOnceFromTheOptionsResource)
{
    // Constructing the tracker configures the package, and tracking afterwards must not configure
    // it again.
    FirebaseTracker tracker("Options", firebase, bundle);
    tracker.track(LogoutEvent());
    ASSERT_EQ(firebase->configurations.size(), 1u);
    EXPECT_EQ(firebase->configurations[0].appID, "app");
    EXPECT_EQ(firebase->configurations[0].apiKey, "key");
}

TEST_F(FirebaseTrackerTests, AddsActionAndScreenNameOnlyWhereTheEventHasNone)
{
    FirebaseTracker tracker("Options", firebase, bundle);
    tracker.track(ScreenEvent(ScreenEvent::Screen::home));
    tracker.track(SearchEvent("P"));
    tracker.track(LogoutEvent());
    // Keys that are present count even with empty values, so nothing is added or overwritten.
    tracker.track(PlainEvent("custom", {{"action", ""}, {"screen_name", ""}}));

    // The defaults are action "successful" and screen_name "undefined", each added only when
    // missing. SearchEvent keeps its own action "airportSearch".
    const std::vector<Record> expected = {
        {"firebase", "screenView", {{"screen_name", "HOME"}, {"action", "successful"}}},
        {"firebase", "search",
         {{"category", "UI_airport_name"}, {"action", "airportSearch"}, {"label", "P"}, {"screen_name", "undefined"}}},
        {"firebase", "logout", {{"action", "successful"}, {"screen_name", "undefined"}}},
        {"firebase", "custom", {{"action", ""}, {"screen_name", ""}}},
    };
    EXPECT_EQ(firebase->records, expected);
}

TEST_F(FirebaseTrackerTests, AMissingOrUnreadableOptionsResourceStopsTheProgram)
{
    // The threadsafe style re-runs the test binary for each death check instead of forking a
    // process that may already hold threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* name : {"Absent", "Incomplete"}) {
        SCOPED_TRACE(name);
        // "Absent" names no file in the bundle folder, and "Incomplete" has a numeric apiKey. Both
        // must abort with this message.
        EXPECT_DEATH(FirebaseTracker(name, firebase, bundle), "Build Error: Unable to configure Firebase\\.");
    }
}

class StandInPackagesTests : public ::testing::Test {
protected:
    // Each line is parsed as one JSON value, so an unescaped newline inside an entry would split
    // it and fail to parse.
    static std::vector<nlohmann::json> lines(const std::filesystem::path& file)
    {
        std::vector<nlohmann::json> result;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            result.push_back(nlohmann::json::parse(line));
        }
        return result;
    }
    static std::string contents(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TemporaryDirectory folder;
    const std::filesystem::path& dir = folder.path();
};

TEST_F(StandInPackagesTests, UsageAnalyticsLogsOneJsonLinePerEventOnceConfigured)
{
    // The log's folder does not exist yet, so writing must create it.
    UsageAnalyticsPackage package(dir / "nested" / "analytics.jsonl");
    package.logEvent("early", {});
    package.configure({"app-id", "placeholder-api-key"});
    package.logEvent("search", {{"label", "Zürich \"ZRH\"\n"}});
    package.logEvent("logout", {});

    // Only the two events logged after configure appear, and "early" is dropped. The quotes and
    // newline in the label come back intact, which shows they were escaped within one line.
    const auto logged = lines(dir / "nested" / "analytics.jsonl");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], (nlohmann::json{{"name", "search"}, {"parameters", {{"label", "Zürich \"ZRH\"\n"}}}}));
    EXPECT_EQ(logged[1], (nlohmann::json{{"name", "logout"}, {"parameters", nlohmann::json::object()}}));
    // The API key given to configure must not appear anywhere in the file.
    EXPECT_EQ(contents(dir / "nested" / "analytics.jsonl").find("placeholder-api-key"), std::string::npos);
}

TEST_F(StandInPackagesTests, MonitoringRecordsBreadcrumbsOnceStartedAndNeverWritesTheToken)
{
    MonitoringPackage package(dir / "monitoring.jsonl");
    package.recordBreadcrumb("before start", {});
    package.start("secret-monitoring-token");
    package.recordBreadcrumb("screenView", {{"screen_name", "HOME"}});

    // The breadcrumb recorded before start is dropped, and the token passed to start must never
    // reach the file.
    const auto logged = lines(dir / "monitoring.jsonl");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], (nlohmann::json{{"name", "screenView"}, {"parameters", {{"screen_name", "HOME"}}}}));
    EXPECT_EQ(contents(dir / "monitoring.jsonl").find("secret-monitoring-token"), std::string::npos);
}

TEST_F(StandInPackagesTests, TheLogAndItsFolderAreTheUsersOnlyWhateverTheUmask)
{
    // With a umask of 0, creation modes are not narrowed by the process. The owner-only results
    // below (0700 folder, 0600 file) therefore have to come from EventLog itself. The previous
    // mask is restored before checking.
    const auto previous = ::umask(0);
    EventLog(dir / "data" / "events.jsonl").append("screenView", {});
    ::umask(previous);
    EXPECT_EQ(std::filesystem::status(dir / "data").permissions(), std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::status(dir / "data" / "events.jsonl").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(StandInPackagesTests, AnUnwritableLogLosesTheEntryWithoutFailing)
{
    // A regular file named blocker sits where the log's parent folder should be, so neither folder
    // nor file can be created.
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    EventLog log(dir / "blocker" / "events.jsonl");
    // append must return normally, and the entry is simply lost.
    log.append("screenView", {{"screen_name", "HOME"}});
    EXPECT_FALSE(std::filesystem::exists(dir / "blocker" / "events.jsonl"));
}

} // namespace
} // namespace app
