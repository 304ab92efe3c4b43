/*
 * Tests the action wrapper, which starts one work stream per input. execute returns that work's
 * elements, while executing(), elements(), enabled() and errors() report on it. An input is
 * refused with a notEnabled error while work is running or while the enabled stream last said
 * false. A failing work is reported as an underlyingError that carries the original exception.
 * Destroying the action disposes the running work.
 */
#include "Marbles.h"

namespace {

using namespace rxtest;

// Rethrows the stored exception to read its type: only an ActionError of kind notEnabled gives
// true, and any other exception gives false.
bool isNotEnabled(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const rx::ActionError& error) {
        return error.kind() == rx::ActionError::Kind::notEnabled;
    } catch (...) {
        return false;
    }
}

TEST(ActionTests, ExecuteRunsTheWorkAndReportsExecuting) {
    rx::PublishSubject<std::string> work;
    rx::Action<int, std::string> action([&](int) { return work.asObservable(); });
    std::vector<bool> executing;
    std::vector<std::string> elements, results;
    rx::DisposeBag bag;
    action.executing().subscribe([&](bool v) { executing.push_back(v); }).disposed(bag);
    action.elements().subscribe([&](const std::string& v) { elements.push_back(v); }).disposed(bag);
    action.execute(1).subscribe([&](const std::string& v) { results.push_back(v); }).disposed(bag);
    work.onNext("a");
    work.onCompleted();
    // executing() starts at false, turns true when execute starts the work and turns false again
    // when the work completes, which gives exactly three values.
    EXPECT_EQ(executing, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(elements, std::vector<std::string>{"a"});
    EXPECT_EQ(results, std::vector<std::string>{"a"});
}

TEST(ActionTests, RefusesInputsWhileExecutingAndWhileDisabled) {
    rx::PublishSubject<rx::Unit> work;
    rx::BehaviorSubject<bool> allowed(true);
    int started = 0;
    rx::Action<rx::Unit, rx::Unit> action(allowed.asObservable(), [&](rx::Unit) {
        ++started;
        return work.asObservable();
    });
    std::vector<bool> enabled;
    std::vector<rx::ActionError::Kind> errors;
    rx::DisposeBag bag;
    action.enabled().subscribe([&](bool v) { enabled.push_back(v); }).disposed(bag);
    action.errors().subscribe([&](const rx::ActionError& e) { errors.push_back(e.kind()); }).disposed(bag);

    // The work starts on execute itself: started is already 1 although this returned stream is
    // never subscribed.
    auto first = action.execute(rx::Unit{});
    std::exception_ptr refused;
    // The first work is still running, so this input is refused, and the refusal reaches both this
    // subscriber and errors().
    action.execute(rx::Unit{}).subscribe({}, [&](std::exception_ptr e) { refused = e; }).disposed(bag);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(isNotEnabled(refused));

    work.onCompleted();
    allowed.onNext(false);
    // Inputs pushed straight into inputs() are checked too: the work has ended but allowed is now
    // false, so this gives the second notEnabled.
    action.inputs().onNext(rx::Unit{});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(errors, (std::vector<rx::ActionError::Kind>{rx::ActionError::Kind::notEnabled,
                                                          rx::ActionError::Kind::notEnabled}));
    // The values are true at start, false while the first work runs, true after it completes, and
    // false when allowed turns false.
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, false}));
}

TEST(ActionTests, AFailingWorkIsReportedAsAnUnderlyingError) {
    auto failure = testError();
    rx::Action<int, int> action([&](int) { return rx::Observable<int>::error(failure); });
    std::vector<std::exception_ptr> underlying;
    rx::DisposeBag bag;
    action.errors().subscribe([&](const rx::ActionError& e) { underlying.push_back(e.underlying()); }).disposed(bag);
    std::exception_ptr result;
    action.execute(1).subscribe({}, [&](std::exception_ptr e) { result = e; }).disposed(bag);
    // errors() passes on the very exception object that the work failed with, not a copy with
    // equal text.
    EXPECT_EQ(underlying, std::vector<std::exception_ptr>{failure});
    ASSERT_TRUE(result);
    try {
        std::rethrow_exception(result);
    } catch (const rx::ActionError& e) {
        EXPECT_EQ(e.kind(), rx::ActionError::Kind::underlyingError);
        EXPECT_EQ(e.underlying(), failure);
    }
    // After a failed work the action is enabled again, and enabled() hands its current value to
    // this late subscriber.
    bool enabled = false;
    action.enabled().subscribe([&](bool v) { enabled = v; }).disposed(bag);
    EXPECT_TRUE(enabled);
}

TEST(ActionTests, DestroyingTheActionCancelsTheRunningWork) {
    bool cancelled = false;
    {
        rx::Action<int, int> action([&](int) {
            return rx::Observable<int>::never().do_({.onDispose = [&] { cancelled = true; }});
        });
        auto result = action.execute(1);
        EXPECT_FALSE(cancelled);
    }
    EXPECT_TRUE(cancelled);
}

}  // namespace
