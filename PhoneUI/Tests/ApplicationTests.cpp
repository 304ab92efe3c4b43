#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Testing/UITest.h"
#include "Rx/Schedulers/MainScheduler.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QEvent>

using namespace ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

// Notes the window's first paint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(Log& log) : log_(log) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            log_.push_back("painted");
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Log& log_;
    bool painted_ = false;
};

// Makes a window, shown or not, and posts work to the main loop while launching.
class LaunchingDelegate : public ApplicationDelegate {
public:
    LaunchingDelegate(bool showsWindow, Log& log) : showsWindow_(showsWindow), log_(log), paints_(log) {}

    bool didFinishLaunching(Application&) override
    {
        window = std::make_unique<Window>();
        window->installEventFilter(&paints_);
        if (showsWindow_)
            window->makeKeyAndVisible();
        rx::MainScheduler::loop()->post([&log = log_] { log.push_back("posted"); });
        return true;
    }

    std::unique_ptr<Window> window;

private:
    bool showsWindow_;
    Log& log_;
    PaintRecorder paints_;
};

class LaunchTest : public test::UITest {
protected:
    void launch(bool showsWindow)
    {
        delegate = std::make_shared<LaunchingDelegate>(showsWindow, log);
        Application::shared().setDelegate(delegate);
        ASSERT_TRUE(Application::shared().launch());
    }
    // Turns the loop until the posted work ran, a few turns at most.
    void runUntilPosted()
    {
        for (int turn = 0; turn < 50 && std::find(log.begin(), log.end(), "posted") == log.end(); ++turn)
            test::processEvents();
    }
    void TearDown() override
    {
        Application::shared().setDelegate(nullptr);
        delegate.reset();
        Application::reset();
        test::UITest::TearDown();
    }

    Log log;
    std::shared_ptr<LaunchingDelegate> delegate;
};

TEST_F(LaunchTest, WorkPostedWhileLaunchingWaitsForTheKeyWindowsFirstFrame)
{
    launch(true);
    EXPECT_THAT(log, IsEmpty());
    runUntilPosted();
    EXPECT_THAT(log, ElementsAre("painted", "posted"));
}

TEST_F(LaunchTest, WithNoWindowOnScreenPostedWorkRunsOnTheNextTurn)
{
    launch(false);
    test::processEvents();
    EXPECT_THAT(log, ElementsAre("posted"));
}

TEST_F(LaunchTest, AWindowGoneBeforeItsFirstFrameHoldsNothingBack)
{
    launch(true);
    delegate->window.reset();
    test::processEvents();
    EXPECT_THAT(log, ElementsAre("posted"));
}

} // namespace
