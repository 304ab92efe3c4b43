// The real app launched on Qt's offscreen platform with the bundled data, in its own process:
// it uses the process-wide configuration, user defaults and data folders.
#include "App/App/AppDelegate.h"
#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/FirebaseTracker.h"
#include "App/Analytics/StandInPackages.h"
#include "App/Config/ConfigurationProvider.h"
#include "App/Delegate/NewRelicInitializer.h"
#include "App/Tests/Support/RunUntil.h"
#include "App/UI/Root/RootViewController.h"

#include "Foundation/Bundle.h"
#include "Foundation/UserDefaults.h"
#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Testing/UITest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace app {
namespace {

using testing::runUntil;

class LaunchTests : public ui::test::UITest {
protected:
    static void SetUpTestSuite()
    {
        // Set once for the suite, before any test. The main bundle and the standard defaults are
        // process-wide and are read by the real configuration and launch code.
        foundation::Bundle::setMain(std::make_shared<foundation::Bundle>(VELTORA_APP_BUNDLE));
        foundation::UserDefaults::setStandard(
            std::make_shared<foundation::UserDefaults>(std::filesystem::path(VELTORA_TEST_HOME) / "defaults.plist"));
    }
};

TEST_F(LaunchTests, MonitoringStartsWithoutTheTokenReachingTheConsole)
{
    std::ostringstream console;
    // The console must hold exactly the quoted start line, so the non-empty key checked below was
    // not printed with it.
    NewRelicInitializer(console).didFinishLaunching();
    EXPECT_EQ(console.str(), "\"Monitoring started\"\n");
    EXPECT_TRUE(MonitoringPackage::shared().isStarted());
    EXPECT_FALSE(ConfigurationProvider::shared().configuration().newRelicAPIKey.empty());
}

TEST_F(LaunchTests, TheShippedConfigurationNamesTheBundledDataAndUsableCodeAlphabets)
{
    const auto& configuration = ConfigurationProvider::shared().configuration();
    std::string dataSource = configuration.apiHost; // a path or a file: address
    if (dataSource.rfind("file://", 0) == 0) {
        dataSource.erase(0, 7);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dataSource)) << configuration.apiHost;
    for (const std::string& wheel : {configuration.encodingWheel, configuration.checksumWheel}) {
        SCOPED_TRACE(wheel);
        // Each alphabet needs at least two characters, all different. "ABC" passes; "ABA" fails,
        // because its set has 2 members but the text has 3 characters.
        EXPECT_GE(wheel.size(), 2u);
        EXPECT_EQ(std::set<char>(wheel.begin(), wheel.end()).size(), wheel.size()) << "distinct characters";
    }
    // The analytics options file named by the configuration must load from the main bundle.
    EXPECT_TRUE(analyticsOptions(configuration.analyticsPlistName, *foundation::Bundle::main()).has_value());
}

TEST_F(LaunchTests, LaunchesBehindTheSplashAndShowsTheHomeTab)
{
    // A first run: nothing stored yet.
    std::filesystem::remove_all(VELTORA_TEST_HOME);
    // Removing and recreating the home folder leaves nothing stored, so this launch is a first
    // run.
    std::filesystem::create_directories(VELTORA_TEST_HOME);
    auto delegate = std::make_shared<AppDelegate>();
    auto& application = ui::Application::shared();
    application.setDelegate(delegate);
    ASSERT_TRUE(application.launch());

    auto* window = delegate->window();
    ASSERT_NE(window, nullptr);
    // The window's root must be a RootViewController, which the launch builds through the
    // coordinator.
    const auto root = std::dynamic_pointer_cast<RootViewController>(window->rootViewController());
    ASSERT_NE(root, nullptr) << "the coordinator was built";
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_NE(ui::test::findView("splashScreenView", window), nullptr) << "the splash covers the start";
    std::filesystem::create_directories(VELTORA_SCREENSHOT_DIR);
    EXPECT_TRUE(ui::test::writePNG(window, std::string(VELTORA_SCREENSHOT_DIR) + "/launch-splash.png"));

    // Stops the test if runUntil reports that the splash is still present; everything after
    // depends on the home screen.
    ASSERT_TRUE(runUntil([&] { return ui::test::findView("splashScreenView", window) == nullptr; }))
        << "the bundled data was imported and the splash closed";
    // The tab bar controller is expected as the root's first child.
    auto* tabs = dynamic_cast<ui::TabBarController*>(root->children().front().get());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->selectedIndex(), std::optional<std::size_t>(0)) << "the home tab";
    EXPECT_TRUE(tabs->selectedViewController()->isAppeared());

    EXPECT_TRUE(ui::test::writePNG(window, std::string(VELTORA_SCREENSHOT_DIR) + "/launch-home.png"));

    // The background covers the app with the splash again; coming back updates and uncovers it.
    application.enterBackground();
    ui::test::processEvents();
    auto* splash = ui::test::findView("splashScreenView", window);
    ASSERT_NE(splash, nullptr);
    // The splash is placed directly on the window, above everything the root shows.
    EXPECT_EQ(splash->parentWidget(), window) << "over the key window";
    application.enterForeground();
    EXPECT_TRUE(runUntil([&] { return ui::test::findView("splashScreenView", window) == nullptr; }));

    // The live analytics chain: both stand-in packages get the event with the session's values,
    // during the call (an idle app delivers the session streams at once).
    ui::test::processEvents();
    // Goes through the live tracker chain; both packages write JSON lines into the data folder
    // below.
    trackInAnalytics(LogoutEvent());
    const auto dataFolder = std::filesystem::path(VELTORA_TEST_HOME) / "data" / "veltora";
    for (const char* file : {"analytics-events.jsonl", "monitoring-breadcrumbs.jsonl"}) {
        SCOPED_TRACE(file);
        std::ifstream log(dataFolder / file);
        std::string line, last;
        // Every line in each file is checked for the monitoring key; only the last line must be
        // the logout event with the session's values.
        while (std::getline(log, line)) {
            last = line;
            EXPECT_EQ(line.find(ConfigurationProvider::shared().configuration().newRelicAPIKey), std::string::npos)
                << "the monitoring token stays in memory";
        }
        EXPECT_NE(last.find("\"name\":\"logout\""), std::string::npos) << last;
        EXPECT_NE(last.find("\"logged_in\":\"logged-out\""), std::string::npos) << last;
        EXPECT_NE(last.find("\"language_code\":\""), std::string::npos) << last;
    }

    // Detaching and releasing the delegate, then resetting the shared application, leaves no
    // launched application behind in this process.
    application.setDelegate(nullptr);
    delegate.reset();
    ui::Application::reset();
}

// The benchmarks' option: the program ends by itself at its first frame, while the work that
// launching queued is still waiting, and exits cleanly.
TEST(LaunchProcessTests, QuitAtFirstFrameEndsTheProgramCleanly)
{
    QProcess program;
    auto environment = QProcessEnvironment::systemEnvironment();
    // The child process inherits this environment but draws offscreen, so it needs no display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(VELTORA_EXECUTABLE, {"--quitAtFirstFrame"});
    // The child gets up to 60'000 ms (60 seconds) to exit by itself before the test fails.
    ASSERT_TRUE(program.waitForFinished(60'000)) << "it ended by itself";
    // Standard error is printed with the failure to show why the process crashed.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
} // namespace app
