/*
 * Tests PhoneUI's reactive bindings running on the Qt main loop: work posted from other threads,
 * long delays, text and content-offset streams, action binding, and guarded calls made through
 * weakly that stop reaching a view once it is destroyed. ReactiveTest installs the Qt main loop
 * after the base UI test setup. Most tests then drive it by pumping events with
 * test::processEvents, or with spin, which stops at a condition or a time limit.
 */
#include "PhoneUI/App/QtMainLoop.h"
#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Weakly.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/ScrollView.h"
#include "PhoneUI/Views/TextField.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Subjects/PublishSubject.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace ui;
using ::testing::ElementsAre;

namespace {

class ReactiveTest : public test::UITest {
protected:
    void SetUp() override
    {
        test::UITest::SetUp();
        installQtMainLoop();
    }
};

TEST_F(ReactiveTest, WorkFromBackgroundThreadsReachesTheMainThreadInOrder)
{
    std::vector<int> seen;
    std::vector<bool> onMain;
    auto scheduler = rx::MainScheduler::instance();
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) {
            (void)scheduler->schedule([&, i] {
                seen.push_back(i);
                onMain.push_back(rx::MainScheduler::isMainThread());
            });
        }
    });
    // Joined first, so all 50 tasks are posted before the main thread runs any; seen and onMain
    // are then touched only on the main thread.
    worker.join();
    QElapsedTimer clock;
    clock.start();
    // Pumps events for up to 5000 ms, until all 50 have run.
    while (seen.size() < 50 && clock.elapsed() < 5000)
        test::processEvents();
    ASSERT_EQ(seen.size(), 50u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::all_of(onMain.begin(), onMain.end(), [](bool b) { return b; }));
}

// Runs the event loop for a while, or until `done`.
void spin(int milliseconds, const std::function<bool()>& done = [] { return false; })
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        test::processEvents();
}

// Thirty days in seconds, 2,592,000; the set clock below is advanced by this.
constexpr double thirtyDays = 30 * 24 * 3600.0;

// A loop whose clock the test sets, waking every few milliseconds.
class SetClockLoop final : public QtMainLoop {
public:
    // Built with a 2 ms step. now() reports the field the test sets, starting at 1000, instead of
    // real time.
    SetClockLoop() : QtMainLoop(std::chrono::milliseconds(2)) { }
    rx::TimeInterval now() const override { return clock; }
    rx::TimeInterval clock = 1000;
};

TEST_F(ReactiveTest, ALongDelayWaitsInStepsAndRunsOnceItsTimeHasCome)
{
    auto loop = std::make_shared<SetClockLoop>();
    auto runs = std::make_shared<int>(0);
    // Due at 1000 + 2,592,000 on the set clock.
    loop->postAfter(thirtyDays, [runs] { ++*runs; });
    spin(30);
    EXPECT_EQ(*runs, 0);
    // The clock is now one second short of the due time.
    loop->clock += thirtyDays - 1;
    spin(30);
    EXPECT_EQ(*runs, 0) << "a second early";
    loop->clock += 1;
    // Now due; waits up to 2000 ms for it to run.
    spin(2000, [&] { return *runs > 0; });
    EXPECT_EQ(*runs, 1);
}

TEST_F(ReactiveTest, ADelayBeyondTheTimersRangeIsArmedAndNotRunEarly)
{
    // Static so that the captureless lambda, which converts to the function pointer
    // qInstallMessageHandler takes, can reach it.
    static std::vector<QString> warnings;
    warnings.clear();
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings.push_back(text);
    });
    auto ran = std::make_shared<bool>(false);
    // A loop on the real clock. Thirty days is 2,592,000,000 milliseconds, more than a 32-bit
    // signed int holds, yet the task must neither fire at once nor cause a warning.
    std::make_shared<QtMainLoop>()->postAfter(thirtyDays, [ran] { *ran = true; });
    spin(30);
    // Restored before the checks, so later output goes to the previous handler.
    qInstallMessageHandler(previous);
    EXPECT_FALSE(*ran);
    EXPECT_TRUE(warnings.empty()) << warnings.front().toStdString();
}

TEST_F(ReactiveTest, TextStreamGivesTheCurrentValueThenEachEdit)
{
    TextField field;
    field.resize(200, 40);
    field.show();
    field.setText("lhr");
    std::vector<std::string> values;
    rx::DisposeBag bag;
    reactive::currentText(&field).subscribe([&](const std::string& text) { values.push_back(text); }).disposed(bag);
    field.becomeFirstResponder();
    test::typeText(&field, "x");
    // A change made by code is not an edit, so it is not sent.
    field.setText("set by code");
    EXPECT_THAT(values, ElementsAre("lhr", "lhrx"));
}

TEST_F(ReactiveTest, TapsRunTheBoundActionWhileItIsEnabled)
{
    Button button;
    button.resize(100, 40);
    button.show();
    rx::PublishSubject<bool> enabledIf;
    int runs = 0;
    rx::Action<rx::Unit, rx::Unit> action(enabledIf.asObservable(), [&](const rx::Unit&) {
        ++runs;
        return rx::Observable<rx::Unit>::empty();
    });
    rx::DisposeBag bag;
    reactive::bindAction(&button, action).disposed(bag);

    enabledIf.onNext(false);
    EXPECT_FALSE(button.isEnabled());
    // Tapped while disabled, so the action must not run.
    button.tap();
    enabledIf.onNext(true);
    EXPECT_TRUE(button.isEnabled());
    button.tap();
    EXPECT_EQ(runs, 1);
}

TEST_F(ReactiveTest, SinksIgnoreValuesAfterTheirViewIsGone)
{
    auto* label = new Label;
    rx::PublishSubject<std::optional<std::string>> texts;
    rx::DisposeBag bag;
    texts.asObservable().bind(reactive::text(label)).disposed(bag);
    texts.onNext("Terminal 5");
    EXPECT_EQ(label->text(), "Terminal 5");
    delete label;
    // Sent after the label is deleted; reaching SUCCEED without a crash is the check.
    texts.onNext("after");
    SUCCEED();
}

TEST_F(ReactiveTest, AGuardedCallReachesItsViewUntilQtDestroysItAndGivesTheEmptyResultAfter)
{
    auto* label = new Label;
    // weakly calls the lambda only while the label exists. Once it is deleted, a call that returns
    // nothing does nothing, and one that returns an optional gives nullopt.
    auto setText = weakly(label, [](Label& view, const std::string& text) { view.setText(text); });
    auto width = weakly(label, [](Label& view) { return std::optional<int>(view.width()); });
    label->resize(120, 20);
    setText("Gate 12");
    EXPECT_EQ(label->text(), "Gate 12");
    EXPECT_EQ(width(), 120);
    delete label;
    setText("after");
    EXPECT_EQ(width(), std::nullopt);
}

// A bound view's subscriptions end while its subviews are still there; a guarded call on the view
// itself, made as they end, finds the view no longer whole and does nothing.
TEST_F(ReactiveTest, ABoundViewEndsItsSubscriptionsBeforeItsSubviewsGo)
{
    struct Seen {
        bool childAlive = false;
        bool panelReached = false;
    };
    class Panel final : public BoundView {
    public:
        explicit Panel(Seen* seen) : label_(new Label), seen_(seen)
        {
            addSubview(label_);
            QPointer<Label> child(label_);
            // The QPointer goes null when the label is destroyed, so this records whether the
            // subview was still there as the bag ends.
            rx::Disposable::create([child, seen] { seen->childAlive = !child.isNull(); }).disposed(disposeBag_);
            // Reaching the panel through weakly while it is being destroyed must not happen, so
            // panelReached stays false.
            rx::Disposable::create(weakly(this, [](Panel& self) {
                self.seen_->panelReached = true;
            })).disposed(disposeBag_);
        }

    private:
        Label* label_;
        Seen* seen_;
    };
    Seen seen;
    // Seen outlives the panel, so the disposables can still write to it during destruction.
    delete new Panel(&seen);
    EXPECT_TRUE(seen.childAlive);
    EXPECT_FALSE(seen.panelReached);
}

TEST_F(ReactiveTest, ContentOffsetStreamStartsWithTheCurrentOffsetAndEndsWithItsView)
{
    auto* scroll = new ScrollView;
    scroll->resize(100, 100);
    // 400 points of content in a 100-point view allow offsets up to 300, so 86 is kept as set.
    scroll->contentView()->setMinimumHeight(400);
    scroll->show();
    std::vector<double> ys;
    bool completed = false;
    rx::DisposeBag bag;
    reactive::currentContentOffset(scroll)
        .subscribe([&](QPointF offset) { ys.push_back(offset.y()); }, {}, [&] { completed = true; })
        .disposed(bag);
    scroll->setContentOffset({0, 86});
    // Deleting the view completes the stream, before the bag is disposed at the end of the test.
    delete scroll;
    EXPECT_THAT(ys, ElementsAre(0, 86));
    EXPECT_TRUE(completed);
}

} // namespace
