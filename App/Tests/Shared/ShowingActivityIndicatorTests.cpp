// The activity indicator around a flow: one show at subscription and exactly one hide, before
// whatever ended it goes on.
#include "App/Shared/Extensions/ShowingActivityIndicator.h"

#include "Rx/Subjects/PublishSubject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The log sits behind a shared_ptr, so the copy handed to showingActivityIndicator appends to the
// same log the test reads.
struct RecordingPresenter {
    void showActivityIndicator() { log->push_back("show"); }
    void hideActivityIndicator() { log->push_back("hide"); }
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST(ShowingActivityIndicatorTests, ShowsAtSubscriptionAndHidesOnceBeforeWhatEndedTheFlowGoesOn)
{
    // A named action on the subject or the subscription, and the full log expected after it.
    struct Case {
        const char* name;
        std::function<void(rx::PublishSubject<int>&, rx::Disposable&)> run;
        Log log;
    };
    // In every case "show" comes before the source is subscribed. "hide" comes before any element,
    // failure or end reaches the subscriber. Disposing after the end adds no second "hide".
    const std::vector<Case> cases{
        {"an element",
         [](auto& flow, auto&) {
             flow.onNext(1);
             flow.onNext(2);
         },
         {"show", "subscribed", "hide", "element 1", "element 2"}},
        {"a failure",
         [](auto& flow, auto&) { flow.onError(std::make_exception_ptr(std::runtime_error("x"))); },
         {"show", "subscribed", "hide", "failed"}},
        {"the end", [](auto& flow, auto&) { flow.onCompleted(); }, {"show", "subscribed", "hide", "ended"}},
        {"a disposal", [](auto&, auto& subscription) { subscription.dispose(); }, {"show", "subscribed", "hide"}},
        {"a disposal after the end",
         [](auto& flow, auto& subscription) {
             flow.onCompleted();
             subscription.dispose();
         },
         {"show", "subscribed", "hide", "ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPresenter presenter;
        auto log = presenter.log;
        rx::PublishSubject<int> flow;
        // Marks the moment the source itself is subscribed, so the log shows where "show" falls
        // relative to it.
        auto watched = flow.asObservable().do_({.onSubscribe = [log] { log->push_back("subscribed"); }});
        auto shown = app::showingActivityIndicator(watched, std::make_shared<RecordingPresenter>(presenter));
        // Building the chain alone calls neither the presenter nor the source.
        EXPECT_TRUE(log->empty()) << "nothing before the subscription";
        auto subscription = shown.subscribe([log](int value) { log->push_back("element " + std::to_string(value)); },
                                            [log](std::exception_ptr) { log->push_back("failed"); },
                                            [log] { log->push_back("ended"); });
        c.run(flow, subscription);
        EXPECT_EQ(*log, c.log);
        // Disposes so nothing outlives the case; in the disposal cases this is a second dispose.
        subscription.dispose();
    }
}

}  // namespace
