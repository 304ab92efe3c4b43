/*
 * Tests of Single, Maybe and Completable. Converting an Observable checks the number of elements.
 * Create passes on only one success. andThen starts the next work only after completion. A Maybe
 * either completes empty or succeeds once. Most tests subscribe plain streams and read the results
 * at once, without a scheduler.
 */
#include "Marbles.h"

namespace {

using namespace rxtest;
using TraitMarbles = MarbleTest;

TEST_F(TraitMarbles, AsSingleDeliversTheOnlyElementWhenTheSourceCompletes) {
    auto xs = scheduler->createHotObservable<int>({next(210, 1), completed<int>(250)});
    auto res = scheduler->start([&] { return xs.asSingle(); });
    // The 1 is held until the completion at 250 confirms that no second element follows.
    EXPECT_EQ(res->events(), (Events<int>{next(250, 1), completed<int>(250)}));
}

TEST(TraitTests, AsSingleAndAsMaybeFailOnTheWrongNumberOfElements) {
    struct Case {
        rx::Observable<int> source;
        bool maybe;
        std::optional<rx::RxError::Code> error;
    };
    // A Single needs exactly one element. A Maybe accepts none or one, so only its empty case
    // completes with no error.
    std::vector<Case> cases{
        {rx::Observable<int>::empty(), false, rx::RxError::Code::noElements},
        {rx::Observable<int>::of(1, 2), false, rx::RxError::Code::moreThanOneElement},
        {rx::Observable<int>::empty(), true, std::nullopt},
        {rx::Observable<int>::of(1, 2), true, rx::RxError::Code::moreThanOneElement},
    };
    for (const auto& c : cases) {
        std::exception_ptr failure;
        bool completed = false;
        // The Single subscription passes no completion callback, so `completed` is set only in the
        // Maybe cases.
        auto d = c.maybe ? c.source.asMaybe().subscribe({}, [&](std::exception_ptr e) { failure = e; },
                                                        [&] { completed = true; })
                         : c.source.asSingle().subscribe({}, [&](std::exception_ptr e) { failure = e; });
        if (c.error) {
            EXPECT_TRUE(rx::isRxError(failure, *c.error));
        } else {
            EXPECT_FALSE(failure);
            EXPECT_TRUE(completed);
        }
    }
}

TEST(TraitTests, SingleCreateDeliversOneSuccessAndMapsAndChains) {
    int disposed = 0;
    auto single = rx::Single<int>::create([&](rx::SingleObserver<int> observer) {
        observer.onSuccess(20);
        // Ignored: only the first success reaches the chain, so `got` holds only 20+1 as "21".
        observer.onSuccess(30);
        return rx::Disposable::create([&] { ++disposed; });
    });
    std::vector<std::string> got;
    auto d = single.map([](int v) { return v + 1; })
                 .flatMap([](int v) { return rx::Single<std::string>::just(std::to_string(v)); })
                 .subscribe([&](const std::string& v) { got.push_back(v); });
    EXPECT_EQ(got, std::vector<std::string>{"21"});
    // Checked while d is still held, so the success itself ended the subscription and disposed
    // what create returned.
    EXPECT_EQ(disposed, 1);
}

TEST(TraitTests, CompletableAndThenRunsTheNextOnlyAfterCompletion) {
    std::vector<std::string> log;
    auto first = rx::Completable::create([&](rx::CompletableObserver observer) {
        log.push_back("first");
        observer.onCompleted();
        return rx::Disposable();
    });
    auto next = rx::Single<int>::deferred([&] {
        log.push_back("next");
        return rx::Single<int>::just(7);
    });
    // The deferred factory runs only after first completes, which gives the order first, next, 7.
    auto d = first.andThen(next).subscribe([&](int v) { log.push_back(std::to_string(v)); });
    EXPECT_EQ(log, (std::vector<std::string>{"first", "next", "7"}));

    log.clear();
    auto failure = testError();
    std::exception_ptr seen;
    // An error skips the next stream, so its factory never runs, and the same exception_ptr
    // reaches the handler.
    auto e = rx::Completable::error(failure).andThen(next).subscribe({}, [&](std::exception_ptr x) { seen = x; });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(seen, failure);
}

TEST(TraitTests, AsCompletableDropsElementsAndToArrayCollectsThem) {
    bool completed = false;
    auto c = rx::Observable<int>::of(1, 2).asCompletable().subscribe([&] { completed = true; });
    EXPECT_TRUE(completed);

    std::vector<int> all;
    // toArray emits one vector holding all elements, once the source completes.
    auto a = rx::Observable<int>::of(1, 2, 3).toArray().subscribe([&](const std::vector<int>& v) { all = v; });
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));
}

TEST(TraitTests, MaybeCompletesWithoutAnElementOrSucceedsOnce) {
    std::vector<std::string> log;
    // An empty Maybe calls only the completion callback and never the success callback.
    auto empty = rx::Maybe<int>::empty().subscribe([&](int) { log.push_back("success"); }, {},
                                                  [&] { log.push_back("completed"); });
    auto one = rx::Maybe<int>::just(1).map([](int v) { return v * 2; }).subscribe(
        [&](int v) { log.push_back(std::to_string(v)); });
    EXPECT_EQ(log, (std::vector<std::string>{"completed", "2"}));
}

}  // namespace
