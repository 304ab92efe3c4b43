/*
 * Checks the two use cases that clear local data on sign-out. Offer codes are removed on the main
 * thread, when a signed-in state is followed by signed out or expired. Offers data is removed in
 * the background on every signed-out state. BackgroundCounter lets a test wait for values that
 * arrive on other threads, and RemovalRig records the thread of each offers-data removal. The
 * tests cover which state sequences remove what, the threads involved, and what happens when a
 * removal fails or a use case is destroyed.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Domain/UseCase/RemoveOfferCodesUseCase.h"
#include "Domain/UseCase/RemoveOffersDataUseCase.h"
#include "Rx/Rx.h"

namespace domain {
namespace {

using test::record;

// Counts the values of a stream delivered on other threads, so that the test can wait for them.
class BackgroundCounter {
public:
    // The subscription is declared last, so the mutex and the condition variable already exist if
    // a value arrives during subscribe.
    explicit BackgroundCounter(const rx::Observable<rx::Unit>& source)
        : subscription_(source.subscribe([this](const rx::Unit&) {
              std::lock_guard lock(mutex_);
              ++count_;
              changed_.notify_all();
          })) {}
    // The subscription is disposed before the members are destroyed, so no late value can touch a
    // mutex that is already gone.
    ~BackgroundCounter() { subscription_.dispose(); }

    // True when `count` values have arrived within a few seconds.
    bool waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        // Waits up to 10 seconds. The predicate is checked first, so counts that have already
        // arrived return at once.
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return count_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t count_ = 0;
    rx::Disposable subscription_;
};

struct RemovalRig : test::ServicesRig {
    RemovalRig() {
        // Each removal records the thread it ran on, under the mutex, because removals run on
        // background threads.
        services->offers->onRemoveAllOffersData = [this] {
            std::lock_guard lock(mutex);
            offersDataRemovedOn.push_back(std::this_thread::get_id());
        };
    }

    std::size_t offersDataRemovals() {
        std::lock_guard lock(mutex);
        return offersDataRemovedOn.size();
    }

    std::mutex mutex;
    std::vector<std::thread::id> offersDataRemovedOn;
};

TEST(RemovalOnSignOutTests, CodesGoOnLaterSignOutsAndOffersDataOnEverySignedOutState) {
    struct Case {
        std::string name;
        std::vector<AuthenticationState> states;  // the first is current at subscription
        std::size_t codeRemovals;
        std::size_t offersDataRemovals;
    };
    using test::expired, test::signedIn, test::signedOut;
    // Codes go only when signed in turns into signed out or expired. Offers data goes on each
    // signedOut state, including the first one, and never on expired.
    for (const auto& c : std::vector<Case>{
             {"signed out at start", {signedOut}, 0, 1},
             {"signed in at start", {signedIn}, 0, 0},
             {"expired at start", {expired}, 0, 0},
             {"sign-out", {signedIn, signedOut}, 1, 1},
             {"session expiry", {signedIn, expired}, 1, 0},
             {"signed in again", {signedIn, signedIn}, 0, 0},
             {"two sign-outs in a row", {signedIn, signedOut, signedOut}, 2, 2},
         }) {
        SCOPED_TRACE(c.name);
        RemovalRig rig;
        auto& states = rig.services->authentication->state;
        states.onNext(c.states.front());
        RemoveOfferCodesUseCase codes(rig.services);
        RemoveOffersDataUseCase offersData(rig.services);
        const auto codesResult = record(codes.removeAllOfferCodesOnLogout().asObservable());
        BackgroundCounter removed(offersData.removeAllOffersDataOnLogout());
        for (std::size_t i = 1; i < c.states.size(); ++i) states.onNext(c.states[i]);

        // One more sign-out, so that every earlier state has been handled when its value comes.
        states.onNext(signedOut);
        // Each count includes one for the final extra sign-out. An expiry followed by that
        // sign-out counts as a code removal too.
        ASSERT_TRUE(removed.waitFor(c.offersDataRemovals + 1));
        EXPECT_EQ(rig.offersDataRemovals(), c.offersDataRemovals + 1);
        EXPECT_EQ(rig.count("offerCode.removeAllOfferCodes"), c.codeRemovals + 1);
        EXPECT_FALSE(codesResult->error);
    }
}

TEST(RemovalOnSignOutTests, CodesAreRemovedOnTheMainThreadAndOffersDataInTheBackground) {
    RemovalRig rig;
    auto loop = std::make_shared<rx::ManualMainLoop>();
    rx::MainScheduler::installLoop(loop);
    rig.services->authentication->state.onNext(test::signedIn);
    std::thread::id codesRemovedOn;
    rig.services->offerCode->onRemoveAllOfferCodes = [&] { codesRemovedOn = std::this_thread::get_id(); };
    RemoveOfferCodesUseCase codes(rig.services);
    RemoveOffersDataUseCase offersData(rig.services);
    const auto codesResult = record(codes.removeAllOfferCodesOnLogout().asObservable());
    BackgroundCounter removed(offersData.removeAllOffersDataOnLogout());

    // The sign-out comes from another thread. Offers data is removed off the test thread, and
    // codes wait until the main loop runs them on this thread.
    std::thread([&] { rig.services->authentication->state.onNext(test::signedOut); }).join();
    ASSERT_TRUE(removed.waitFor(1));
    {
        std::lock_guard lock(rig.mutex);
        EXPECT_NE(rig.offersDataRemovedOn.at(0), std::this_thread::get_id());
    }
    EXPECT_EQ(rig.count("offerCode.removeAllOfferCodes"), 0u) << "waits for the main thread";
    loop->runPending();
    EXPECT_EQ(rig.count("offerCode.removeAllOfferCodes"), 1u);
    EXPECT_EQ(codesRemovedOn, std::this_thread::get_id());
}

TEST(RemovalOnSignOutTests, AFailedCodeRemovalEndsTheWatch) {
    RemovalRig rig;
    rig.services->authentication->state.onNext(test::signedIn);
    rig.services->offerCode->onRemoveAllOfferCodes = [] { throw std::runtime_error("locked"); };
    auto codes = std::make_unique<RemoveOfferCodesUseCase>(rig.services);
    const auto result = record(codes->removeAllOfferCodesOnLogout().asObservable());
    // The watch keeps working after the use case is destroyed, as the sign-out below shows.
    codes.reset();  // the watch keeps the use case's services

    rig.services->authentication->state.onNext(test::signedOut);
    // The first failed removal ends the watch with an error, and later sign-outs make no further
    // calls.
    EXPECT_TRUE(result->error);
    rig.services->authentication->state.onNext(test::signedIn);
    rig.services->authentication->state.onNext(test::signedOut);
    EXPECT_EQ(rig.count("offerCode.removeAllOfferCodes"), 1u);
}

TEST(RemovalOnSignOutTests, OffersDataRemovalIgnoresFailuresAndStopsRemovingOnceTheUseCaseIsGone) {
    RemovalRig rig;
    rig.services->authentication->state.onNext(test::signedIn);
    rig.services->offers->onRemoveAllOffersData = [&] {
        std::lock_guard lock(rig.mutex);
        rig.offersDataRemovedOn.push_back(std::this_thread::get_id());
        throw std::runtime_error("locked");
    };
    auto offersData = std::make_unique<RemoveOffersDataUseCase>(rig.services);
    BackgroundCounter values(offersData->removeAllOffersDataOnLogout());

    rig.services->authentication->state.onNext(test::signedOut);
    rig.services->authentication->state.onNext(test::signedOut);
    // Each sign-out still gives a value when the removal throws, so the watch goes on.
    ASSERT_TRUE(values.waitFor(2)) << "a failed removal still delivers its value";
    EXPECT_EQ(rig.offersDataRemovals(), 2u);

    offersData.reset();
    // Once the use case is gone, a sign-out still gives a value but removes nothing, and the count
    // stays at 2.
    rig.services->authentication->state.onNext(test::signedOut);
    ASSERT_TRUE(values.waitFor(3));
    EXPECT_EQ(rig.offersDataRemovals(), 2u);
}

}  // namespace
}  // namespace domain
