/*
 * Checks when PeriodicUpdateUseCase starts an update and which request it sends. A run succeeds at
 * the first benefits computation, and the next run waits one full interval (86400 s) counted from
 * that success. PeriodicRig routes every update request to one subject so a test can drive its
 * states. The rig's clock moves time forward, and errors differ between the first update and later
 * ones. Results are delivered through the main scheduler.
 */
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Domain/UseCase/PeriodicUpdateUseCase.h"
#include "Rx/Rx.h"
#include "Rx/Testing/TestScheduler.h"

namespace domain {
namespace {

using test::errorAs;
using test::record;
using test::serviceFailure;

// This state is what the success tests wait for: the first one produces true and ends the update.
const auto benefitsComputed = UpdateState::didComplete(UpdateTask::computeBenefits);

struct PeriodicRig : test::ServicesRig {
    // The ServicesRig base is built first, so services already exist when the use case is made
    // here.
    explicit PeriodicRig(bool permitFirstUpdateOnly = false) : useCase(services, permitFirstUpdateOnly) {
        services->authentication->state.onNext(test::signedIn);
        // Every request gets the same subject, so updates.onNext reaches whichever update is
        // subscribed at that moment.
        services->update->onUpdate = [this](const UpdateDetails&) { return updates.asObservable(); };
    }

    // Runs one update to its benefits computation; true when the result was true.
    bool runSuccessfulUpdate() {
        const auto result = record(useCase.update().asObservable());
        // The benefits computation ends the run with true, and its arrival time is the one later
        // calls measure from.
        updates.onNext(benefitsComputed);
        return result->elements == std::vector<bool>{true};
    }

    rx::PublishSubject<UpdateState> updates;
    PeriodicUpdateUseCase useCase;
};

TEST(PeriodicUpdateUseCaseTests, FirstUpdateStoresTheBundledDataAndEndsAtTheBenefitsComputation) {
    PeriodicRig rig;
    rig.services->localization->language.onNext(Language("fr"));
    rx::TestScheduler scheduler;
    // The test scheduler subscribes at time 200, so these relative times 10 to 60 arrive at 210 to
    // 260. The didFail at 20 does not end the run. The benefits computation at 40 gives true and
    // completes at 240.
    const auto update = scheduler.createColdObservable<UpdateState>({
        rx::next(10, UpdateState::willBegin(UpdateTask::persistIncoming)),
        rx::next(20, UpdateState::didFail(UpdateTask::requestLatest)),
        rx::next(30, UpdateState::didComplete(UpdateTask::requestLatest)),
        rx::next(40, benefitsComputed),
        rx::next(50, UpdateState::didComplete(UpdateTask::registerOfferCodes)),
        rx::completed<UpdateState>(60),
    });
    rig.services->update->onUpdate = [&](const UpdateDetails&) { return update.asObservable(); };

    const auto observer = scheduler.start([&] { return rig.useCase.update().asObservable(); });

    EXPECT_EQ(observer->events(), (std::vector<rx::Recorded<rx::Event<bool>>>{rx::next(240, true),
                                                                           rx::completed<bool>(240)}));
    // The subscription ends at 240, so the registerOfferCodes state and the completion never
    // arrive.
    EXPECT_EQ(update.subscriptions(), (std::vector<rx::Subscription>{{200, 240}}))
        << "the first benefits computation cancels the rest of the update";
    EXPECT_EQ(rig.services->update->requests,
              std::vector<UpdateDetails>{UpdateDetails(UpdateMode::persistBundledThenRetrieve, Language("fr"), true)});
}

TEST(PeriodicUpdateUseCaseTests, AnUpdateIsDueAgainOnlyAFullIntervalAfterTheLastSuccess) {
    struct Case {
        foundation::TimeInterval sinceSuccess;
        bool runs;
    };
    // 86399 s after a success, nothing is touched and the result is false at once. From 86400 s
    // on, a new update is requested.
    for (const auto& [sinceSuccess, runs] : {Case{86399, false}, Case{86400, true}, Case{90000, true}}) {
        PeriodicRig rig;
        const auto succeededAt = rig.clock->now();
        ASSERT_TRUE(rig.runSuccessfulUpdate());

        rig.clock->set(succeededAt + sinceSuccess);
        rig.services->log->clear();
        const auto result = record(rig.useCase.update().asObservable());
        if (runs) {
            EXPECT_EQ(rig.count("update.update(persistBundledThenRetrieve,en,true)"), 1u) << sinceSuccess;
            EXPECT_TRUE(result->elements.empty()) << "waits for the update";
        } else {
            EXPECT_TRUE(rig.calls().empty()) << sinceSuccess << " s after: no service is touched";
            EXPECT_EQ(result->elements, std::vector<bool>{false});
            EXPECT_TRUE(result->completed);
        }
    }
}

// Success arrives 100 s after the call. At call + 86400, only 86300 s have passed since the
// success, so the update is not due yet.
TEST(PeriodicUpdateUseCaseTests, TheIntervalCountsFromWhenTheSuccessArrivedNotFromTheCall) {
    PeriodicRig rig;
    const auto called = rig.clock->now();
    const auto result = record(rig.useCase.update().asObservable());
    rig.clock->advance(100);
    rig.updates.onNext(benefitsComputed);
    ASSERT_EQ(result->elements, std::vector<bool>{true});

    rig.clock->set(called + 86400);
    rig.services->log->clear();
    EXPECT_EQ(record(rig.useCase.update().asObservable())->elements, std::vector<bool>{false});
    EXPECT_TRUE(rig.calls().empty());
}

TEST(PeriodicUpdateUseCaseTests, PermitFirstUpdateOnlyRunsOnlyTheFirstUpdate) {
    struct Case {
        bool isFirstUpdate;
        std::vector<std::string> updateCalls;
    };
    for (const auto& [isFirstUpdate, updateCalls] : {
             Case{false, {}},
             Case{true, {"update.update(persistBundledThenRetrieve,en,true)"}},
         }) {
        // With permitFirstUpdateOnly, a later update sends no request and yields false. A first
        // update is still sent.
        PeriodicRig rig(true);
        rig.services->update->firstUpdate = isFirstUpdate;
        const auto result = record(rig.useCase.update().asObservable());
        EXPECT_EQ(rig.services->log->callsStartingWith("update.update"), updateCalls) << isFirstUpdate;
        if (!isFirstUpdate) {
            EXPECT_EQ(result->elements, std::vector<bool>{false});
        }
    }
}

TEST(PeriodicUpdateUseCaseTests, LaterUpdatesStorePendingDataAndIncludeUserDataOnlyWithAnOfferSet) {
    struct Case {
        AuthenticationState state;
        std::string request;
    };
    // Later updates store pending data. The third argument is true only when signed in with an
    // offer set; it is false without an offer set and false when signed out.
    for (const auto& [state, request] : {
             Case{test::signedIn, "update.update(persistPendingThenRetrieve,en,true)"},
             Case{test::signedInWithoutOfferSet, "update.update(persistPendingThenRetrieve,en,false)"},
             Case{test::signedOut, "update.update(persistPendingThenRetrieve,en,false)"},
         }) {
        PeriodicRig rig;
        rig.services->update->firstUpdate = false;
        rig.services->authentication->state.onNext(state);
        const auto result = record(rig.useCase.update().asObservable());
        EXPECT_EQ(rig.services->log->callsStartingWith("update.update"), std::vector<std::string>{request});
    }
}

TEST(PeriodicUpdateUseCaseTests, ErrorsFailOnlyTheBundledImportAndLeaveTheUpdateDue) {
    enum class Source { update, language };
    struct Case {
        bool isFirstUpdate;
        Source source;
        bool failsWithImportError;
    };
    for (const auto& [isFirstUpdate, source, failsWithImportError] : {
             Case{true, Source::update, true},
             Case{true, Source::language, true},
             Case{false, Source::update, false},
             Case{false, Source::language, false},
         }) {
        PeriodicRig rig;
        rig.services->update->firstUpdate = isFirstUpdate;
        if (source == Source::language) {
            // The language stream fails in place of the update, to show that both sources of error
            // are handled alike.
            rig.services->localization->onCurrentLanguage = [] { return rx::Observable<Language>::error(serviceFailure()); };
        }
        const auto result = record(rig.useCase.update().asObservable());
        if (source == Source::update) rig.updates.onError(serviceFailure());

        const auto error = errorAs<PeriodicUseCaseError>(result->error);
        // For a first update, any failure becomes failedToImportBundledData. For a later one, the
        // error is swallowed and the result is false.
        if (failsWithImportError) {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->errorCase(), PeriodicUseCaseErrorCase::failedToImportBundledData);
        } else {
            EXPECT_FALSE(result->error);
            EXPECT_EQ(result->elements, std::vector<bool>{false});
        }

        rig.services->log->clear();
        // Removing the override brings back the fake's normal language, so the next call can reach
        // the update.
        rig.services->localization->onCurrentLanguage = nullptr;
        const auto again = record(rig.useCase.update().asObservable());
        // Whatever the outcome above, the next call sends a new request, so no failure records a
        // success date.
        EXPECT_EQ(rig.services->log->callsStartingWith("update.update").size(), 1u) << "a failure records no date";
    }
}

TEST(PeriodicUpdateUseCaseTests, AnUpdateThatEndsWithoutComputingBenefitsFailsAndRecordsNoDate) {
    PeriodicRig rig;
    const auto result = record(rig.useCase.update().asObservable());
    rig.updates.onNext(UpdateState::didComplete(UpdateTask::requestLatest));
    rig.updates.onCompleted();
    EXPECT_TRUE(result->elements.empty());
    // Ending without a benefits computation is an error, but not a PeriodicUseCaseError, and the
    // next call runs again.
    EXPECT_TRUE(result->error);
    EXPECT_FALSE(errorAs<PeriodicUseCaseError>(result->error));

    rig.services->log->clear();
    const auto again = record(rig.useCase.update().asObservable());
    EXPECT_EQ(rig.services->log->callsStartingWith("update.update").size(), 1u);
}

TEST(PeriodicUpdateUseCaseTests, DecidesAtTheCallAndReadsTheInputsAtSubscription) {
    PeriodicRig rig;
    // Calling update() sends no request. The language is read only at subscription, so the change
    // to de set in between is the one used.
    const auto result = rig.useCase.update();
    EXPECT_TRUE(rig.services->update->requests.empty());
    rig.services->localization->language.onNext(Language("de"));
    const auto recording = record(result.asObservable());
    EXPECT_EQ(rig.services->log->callsStartingWith("update.update"),
              std::vector<std::string>{"update.update(persistBundledThenRetrieve,de,true)"});
}

TEST(PeriodicUpdateUseCaseTests, TheResultIsHandedToTheMainThread) {
    PeriodicRig rig;
    auto loop = std::make_shared<rx::ManualMainLoop>();
    rx::MainScheduler::installLoop(loop);
    std::thread::id deliveredOn;
    bool delivered = false;
    rx::DisposeBag bag;
    rig.useCase.update()
        .subscribe([&](bool) {
            delivered = true;
            deliveredOn = std::this_thread::get_id();
        })
        .disposed(bag);

    // The value is sent on another thread, but it reaches the subscriber only when the main loop
    // runs, and then on this thread.
    std::thread([&] { rig.updates.onNext(benefitsComputed); }).join();
    EXPECT_FALSE(delivered);
    loop->runPending();
    EXPECT_TRUE(delivered);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace domain
