/*
 * Tests of subjects, relays and Variable: which elements each gives early and late subscribers,
 * how the end is passed on, and how values reach relays and observers. Each test runs at once on
 * the calling thread, with no scheduler. Log records one subscription's elements and counts its
 * completions and errors. Most tests hold their subscriptions in a DisposeBag.
 */
#include "Marbles.h"

namespace {

using namespace rxtest;

// The callbacks capture `this`, so a Log must outlive its subscription; the tests declare the bag
// after the Logs, so the bag is destroyed first.
template <class T>
struct Log {
    std::vector<T> elements;
    int completions = 0;
    int errors = 0;
    rx::Disposable attach(const rx::Observable<T>& source) {
        return source.subscribe([this](const T& v) { elements.push_back(v); }, [this](std::exception_ptr) { ++errors; },
                                [this] { ++completions; });
    }
};

TEST(SubjectTests, PublishSubjectPassesOnlyLaterElementsAndGivesLateSubscribersTheEnd) {
    rx::PublishSubject<int> subject;
    // Sent before anyone subscribed, so no observer sees 1.
    subject.onNext(1);
    Log<int> early, late;
    rx::DisposeBag bag;
    early.attach(subject.asObservable()).disposed(bag);
    subject.onNext(2);
    subject.onCompleted();
    // Dropped: nothing reaches an observer after the completion.
    subject.onNext(3);
    // A subscriber that arrives after the end gets only the completion.
    late.attach(subject.asObservable()).disposed(bag);
    EXPECT_EQ(early.elements, std::vector<int>{2});
    EXPECT_EQ(early.completions, 1);
    EXPECT_TRUE(late.elements.empty());
    EXPECT_EQ(late.completions, 1);
}

TEST(SubjectTests, BehaviorSubjectGivesItsCurrentValueFirst) {
    rx::BehaviorSubject<int> subject(1);
    Log<int> log;
    rx::DisposeBag bag;
    // The current value 1 comes first, so the log reads {1, 2}.
    log.attach(subject.asObservable()).disposed(bag);
    subject.onNext(2);
    EXPECT_EQ(subject.value(), 2);
    EXPECT_EQ(log.elements, (std::vector<int>{1, 2}));

    subject.onError(testError());
    // After an error, value() no longer returns the last element; it throws.
    EXPECT_THROW(subject.value(), std::runtime_error);
    Log<int> late;
    late.attach(subject.asObservable()).disposed(bag);
    EXPECT_TRUE(late.elements.empty());
    EXPECT_EQ(late.errors, 1);
}

TEST(SubjectTests, ReplaySubjectReplaysItsBufferAlsoAfterTheEnd) {
    // Buffer of 2: after 1, 2 and 3 only 2 and 3 are kept, and they are replayed even after the
    // completion.
    auto subject = rx::ReplaySubject<int>::create(2);
    subject.onNext(1);
    subject.onNext(2);
    subject.onNext(3);
    subject.onCompleted();
    Log<int> late;
    rx::DisposeBag bag;
    late.attach(subject.asObservable()).disposed(bag);
    EXPECT_EQ(late.elements, (std::vector<int>{2, 3}));
    EXPECT_EQ(late.completions, 1);
}

TEST(SubjectTests, DisposingASubscriptionRemovesTheObserver) {
    rx::PublishSubject<int> subject;
    Log<int> log;
    auto subscription = log.attach(subject.asObservable());
    EXPECT_TRUE(subject.hasObservers());
    subject.onNext(1);
    subscription.dispose();
    // Disposing removed the only observer, so the 2 that follows is not recorded.
    EXPECT_FALSE(subject.hasObservers());
    subject.onNext(2);
    EXPECT_EQ(log.elements, std::vector<int>{1});
}

TEST(SubjectTests, RelaysAcceptElementsAndBehaviorRelayKeepsTheCurrentValue) {
    rx::PublishRelay<int> publish;
    // Starts with "a", which a new subscriber receives first, as with BehaviorSubject.
    rx::BehaviorRelay<std::string> behavior("a");
    Log<int> numbers;
    Log<std::string> texts;
    rx::DisposeBag bag;
    numbers.attach(publish.asObservable()).disposed(bag);
    texts.attach(behavior.asObservable()).disposed(bag);
    publish.accept(1);
    behavior.accept("b");
    EXPECT_EQ(numbers.elements, std::vector<int>{1});
    EXPECT_EQ(texts.elements, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(behavior.value(), "b");
}

TEST(SubjectTests, VariableReEmitsEqualValuesAndCompletesWhenDestroyed) {
    Log<int> log;
    // Declared outside the scope so the subscription outlives the Variable.
    rx::Disposable subscription;
    {
        rx::Variable<int> variable(1);
        subscription = log.attach(variable.asObservable());
        // Setting an equal value still emits, so the log gets 1 twice.
        variable.setValue(1);
        variable.setValue(2);
        EXPECT_EQ(variable.value(), 2);
    }
    // Leaving the scope destroyed the Variable, which completed the stream even though the
    // subscription was still held.
    EXPECT_EQ(log.elements, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(log.completions, 1);
}

TEST(SubjectTests, BindFeedsRelaysAndObservers) {
    rx::PublishSubject<int> source;
    rx::BehaviorRelay<int> relay(0);
    rx::PublishSubject<int> target;
    Log<int> targetLog;
    rx::DisposeBag bag;
    targetLog.attach(target.asObservable()).disposed(bag);
    // bind feeds each element of source to the relay's current value and to the subject's
    // observer.
    source.asObservable().bind(relay).disposed(bag);
    source.asObservable().bind(target.asObserver()).disposed(bag);
    source.onNext(5);
    EXPECT_EQ(relay.value(), 5);
    EXPECT_EQ(targetLog.elements, std::vector<int>{5});
}

}  // namespace

namespace {

TEST(SubjectTests, VariableMayBeSetFromItsOwnSubscriber) {
    rx::Variable<int> variable(0);
    std::vector<int> seen;
    auto d = variable.asObservable().subscribe([&](int v) {
        seen.push_back(v);
        // Sets the Variable from inside its own delivery; the nested 2 is still delivered, after
        // 1.
        if (v == 1) variable.setValue(2);
    });
    variable.setValue(1);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(variable.value(), 2);
}

}  // namespace
