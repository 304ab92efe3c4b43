#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Domain/UseCase/FetchAllocationUseCase.h"
#include "Domain/UseCase/UpdateAllocationUseCase.h"
#include "Rx/Rx.h"

namespace domain {
namespace {

using test::record;
using test::serviceFailure;
using Strings = std::vector<std::string>;

struct AllocationRig : test::ServicesRig {
    AllocationRig() {
        services->allocation->onUpdateAllocation = [this] {
            updates.emplace_back();
            return rx::Completable::fromTrusted(updates.back().asObservable());
        };
    }

    Strings allocationCalls() const { return services->log->callsStartingWith("allocation."); }

    std::vector<rx::PublishSubject<rx::Never>> updates;
};

TEST(UpdateAllocationUseCaseTests, AutomaticUpdatesActOnEveryLaterState) {
    struct Case {
        std::string name;
        std::vector<AuthenticationState> states;  // the first is current at subscription
        Strings calls;
    };
    using test::expired, test::signedIn, test::signedOut;
    const std::string update = "allocation.updateAllocation", remove = "allocation.removeAllocation";
    for (const auto& c : std::vector<Case>{
             {"signed in, nothing more", {signedIn}, {}},
             {"signed out, nothing more", {signedOut}, {}},
             {"sign-out", {signedIn, signedOut}, {remove}},
             {"session expiry", {signedIn, expired}, {remove}},
             {"in, out, in", {signedOut, signedIn, signedOut, signedIn}, {update, remove, update}},
             {"signed in twice", {signedOut, signedIn, signedIn}, {update, update}},
         }) {
        SCOPED_TRACE(c.name);
        AllocationRig rig;
        rig.services->authentication->state.onNext(c.states.front());
        UpdateAllocationUseCase useCase(rig.services);
        const auto result = record(useCase.updateAutomatically().asObservable());
        for (std::size_t i = 1; i < c.states.size(); ++i) rig.services->authentication->state.onNext(c.states[i]);
        EXPECT_EQ(rig.allocationCalls(), c.calls);
        EXPECT_FALSE(result->error);
        EXPECT_FALSE(result->completed);
    }
}

TEST(UpdateAllocationUseCaseTests, AutomaticUpdatesStopAtAFailedRemovalButNotAtAFailedUpdate) {
    AllocationRig rig;
    UpdateAllocationUseCase useCase(rig.services);
    const auto result = record(useCase.updateAutomatically().asObservable());
    rig.services->authentication->state.onNext(test::signedIn);
    rig.updates.at(0).onError(serviceFailure());
    EXPECT_FALSE(result->error) << "an update's outcome is not reported";

    rig.services->allocation->onRemoveAllocation = [] { throw std::runtime_error("locked"); };
    rig.services->authentication->state.onNext(test::signedOut);
    EXPECT_TRUE(result->error);
    rig.services->authentication->state.onNext(test::signedIn);
    EXPECT_EQ(rig.updates.size(), 1u);
}

TEST(UpdateAllocationUseCaseTests, AutomaticUpdatesStillRunningEndWithTheSubscription) {
    AllocationRig rig;
    UpdateAllocationUseCase useCase(rig.services);
    auto result = record(useCase.updateAutomatically().asObservable());
    rig.services->authentication->state.onNext(test::signedIn);
    ASSERT_EQ(rig.updates.size(), 1u);
    EXPECT_TRUE(rig.updates[0].hasObservers());
    result.reset();
    EXPECT_FALSE(rig.updates[0].hasObservers());
}

TEST(UpdateAllocationUseCaseTests, AnImmediateUpdateRunsOnceForASignedInMember) {
    struct Case {
        AuthenticationState state;
        std::size_t updates;
    };
    for (const auto& [state, updates] : {Case{test::signedIn, 1}, Case{test::signedOut, 0}, Case{test::expired, 0}}) {
        AllocationRig rig;
        rig.services->authentication->state.onNext(state);
        UpdateAllocationUseCase useCase(rig.services);
        const auto result = record(useCase.updateImmediately().asObservable());
        rig.services->authentication->state.onNext(test::signedIn);
        ASSERT_EQ(rig.updates.size(), updates);
        if (updates == 0) {
            EXPECT_TRUE(result->completed);
            EXPECT_TRUE(rig.allocationCalls().empty());
            continue;
        }
        EXPECT_FALSE(result->completed) << "waits for the update";
        rig.updates[0].onError(serviceFailure());
        EXPECT_TRUE(result->error);
    }
}

TEST(UpdateAllocationUseCaseTests, AnImmediateUpdateWithoutASignInStateCompletes) {
    AllocationRig rig;
    rig.services->authentication->state.onCompleted();
    UpdateAllocationUseCase useCase(rig.services);
    const auto result = record(useCase.updateImmediately().asObservable());
    EXPECT_TRUE(result->completed);
    EXPECT_TRUE(rig.allocationCalls().empty());
}

TEST(FetchAllocationUseCaseTests, PassesTheStoredAllocationOn) {
    AllocationRig rig;
    FetchAllocationUseCase useCase(rig.services);
    const auto allocation = record(useCase.allocation());
    EXPECT_EQ(allocation->elements.size(), 1u);
    EXPECT_FALSE(allocation->elements.at(0).has_value());
    EXPECT_EQ(rig.count("allocation.allocation"), 1u);
}

}  // namespace
}  // namespace domain
