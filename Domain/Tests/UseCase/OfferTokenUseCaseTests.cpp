/*
 * Checks how OfferTokenUseCase reacts to the sign-in state and the token count that the fake
 * services publish. TokenRig puts a state and a count on the fakes' subjects, then builds the use
 * case over them. Each top-up request gets its own subject, so a test chooses when and how that
 * top-up ends. The tests cover the token flag, the one-shot topupOfferTokens, and
 * observeAndTopupOfferTokensIfNeeded, which keeps reacting while it is subscribed.
 */
#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Domain/UseCase/OfferTokenUseCase.h"
#include "Rx/Rx.h"

namespace domain {
namespace {

using test::errorAs;
using test::record;
using test::serviceFailure;
using Strings = std::vector<std::string>;

struct TokenRig : test::ServicesRig {
    TokenRig() {
        // Each top-up call adds a fresh subject and hands out its observable. A test can then
        // finish, fail or leave open each request on its own, and topups.size() counts the
        // requests made.
        services->offerToken->onTopupOfferTokens = [this](const std::string&) {
            topups.emplace_back();
            return topups.back().asObservable();
        };
    }

    // The state is pushed before the count, and the log is cleared last, so a test's call checks
    // see only what the use case does afterwards and none of the setup.
    void set(const AuthenticationState& state, std::int64_t count) {
        services->authentication->state.onNext(state);
        services->offerToken->tokenCount.onNext(count);
        services->log->clear();
    }
    std::unique_ptr<OfferTokenUseCase> makeUseCase() const {
        return std::make_unique<OfferTokenUseCase>(services->authentication, services->offerToken);
    }

    std::vector<rx::PublishSubject<rx::Unit>> topups;
};

// Yields the error case only when the error is an OfferTokenServiceError. It gives nullopt both
// when there is no error and when the error has another type, so a test can tell a typed failure
// from a plain one.
std::optional<OfferTokenServiceErrorCase> tokenError(const std::exception_ptr& error) {
    const auto typed = errorAs<OfferTokenServiceError>(error);
    return typed ? std::optional(typed->errorCase()) : std::nullopt;
}

TEST(OfferTokenUseCaseTests, HasTokensCountsWhateverTheSignInState) {
    struct Case {
        AuthenticationState state;
        std::int64_t count;
        bool hasTokens;
    };
    // The flag follows only the count (0 gives false, 1 gives true) in both states, and neither
    // state may trigger a removal.
    for (const auto& [state, count, hasTokens] : {Case{test::signedIn, 0, false}, Case{test::signedIn, 1, true},
                                                  Case{test::signedOut, 0, false}, Case{test::signedOut, 1, true}}) {
        TokenRig rig;
        rig.set(state, count);
        const auto result = record(rig.makeUseCase()->hasTokens().asObservable());
        EXPECT_EQ(result->elements, std::vector<bool>{hasTokens}) << count;
        EXPECT_TRUE(rig.services->log->callsStartingWith("offerToken.remove").empty());
    }
}

TEST(OfferTokenUseCaseTests, TopupActsOnceOnThePresentStateAndCount) {
    struct Case {
        std::string name;
        AuthenticationState state;
        std::int64_t count;
        Strings tokenCalls;
        std::optional<OfferTokenServiceErrorCase> error;
    };
    // The cases place the threshold: 9 and -1 lead to a top-up, while 10 fails with
    // updateNotRequired and makes no call. Signed out and expired remove all tokens and then fail
    // with serviceFailed.
    for (const auto& c : std::vector<Case>{
             {"signed in with 9", test::signedIn, 9, {"offerToken.topupOfferTokens(device-1)"}, std::nullopt},
             {"signed in with a negative count", test::signedIn, -1, {"offerToken.topupOfferTokens(device-1)"},
              std::nullopt},
             {"signed in with 10", test::signedIn, 10, {}, OfferTokenServiceErrorCase::updateNotRequired},
             {"signed out", test::signedOut, 3, {"offerToken.removeAllOfferTokens"},
              OfferTokenServiceErrorCase::serviceFailed},
             {"session expired", test::expired, 30, {"offerToken.removeAllOfferTokens"},
              OfferTokenServiceErrorCase::serviceFailed},
         }) {
        SCOPED_TRACE(c.name);
        TokenRig rig;
        rig.set(c.state, c.count);
        const auto useCase = rig.makeUseCase();
        const auto result = record(useCase->topupOfferTokens("device-1").asObservable());

        Strings tokenCalls = rig.services->log->callsStartingWith("offerToken.");
        // Reads of the count are left out, so only actions such as top-ups and removals are
        // compared.
        std::erase(tokenCalls, "offerToken.offerTokenCount");
        EXPECT_EQ(tokenCalls, c.tokenCalls);
        if (!c.error) {
            // The result stays open until the top-up's own subject completes, so the top-up is
            // awaited and not just started.
            ASSERT_EQ(rig.topups.size(), 1u);
            EXPECT_FALSE(result->completed) << "waits for the top-up";
            rig.topups[0].onNext(rx::Unit{});
            rig.topups[0].onCompleted();
            EXPECT_TRUE(result->completed);
        }
        EXPECT_EQ(tokenError(result->error), c.error);

        // New values after the first state and count must start no further top-up, because the
        // one-shot call uses only the first pair it sees.
        const auto topups = rig.topups.size();
        rig.services->authentication->state.onNext(test::signedIn);
        rig.services->offerToken->tokenCount.onNext(1);
        EXPECT_EQ(rig.topups.size(), topups) << "only the first pair counts";
    }
}

TEST(OfferTokenUseCaseTests, TopupReportsAFailedTopupAndIgnoresAFailedRemoval) {
    TokenRig rig;
    rig.set(test::signedIn, 2);
    const auto useCase = rig.makeUseCase();
    const auto failed = record(useCase->topupOfferTokens("d").asObservable());
    // A failed top-up passes its own error on unchanged, so tokenError finds no
    // OfferTokenServiceError.
    rig.topups.at(0).onError(serviceFailure());
    EXPECT_TRUE(failed->error);
    EXPECT_FALSE(tokenError(failed->error));

    rig.set(test::signedOut, 2);
    // When signed out, a removal that throws is ignored, and the result still fails with
    // serviceFailed as the signed-out path does.
    rig.services->offerToken->onRemoveAllOfferTokens = [] { throw std::runtime_error("locked"); };
    const auto signedOut = record(useCase->topupOfferTokens("d").asObservable());
    EXPECT_EQ(tokenError(signedOut->error), OfferTokenServiceErrorCase::serviceFailed);
}

TEST(OfferTokenUseCaseTests, TopupFailsWithoutRemovingWhenTheUseCaseIsGone) {
    TokenRig rig;
    rig.set(test::signedOut, 3);
    auto useCase = rig.makeUseCase();
    const auto topup = useCase->topupOfferTokens("d");
    // The use case is destroyed before anything subscribes. The later subscription must still fail
    // with serviceFailed, and it must not call the removal.
    useCase.reset();

    const auto result = record(topup.asObservable());
    EXPECT_EQ(tokenError(result->error), OfferTokenServiceErrorCase::serviceFailed);
    EXPECT_EQ(rig.count("offerToken.removeAllOfferTokens"), 0u);
}

TEST(OfferTokenUseCaseTests, ObservingTopsUpOnEveryLowCountWhileSignedIn) {
    TokenRig rig;
    rig.set(test::signedIn, 12);
    auto useCase = rig.makeUseCase();
    const auto watch = record(useCase->observeAndTopupOfferTokensIfNeeded("device-1"));
    // The watch stays alive after the use case is destroyed, as the later top-ups show.
    useCase.reset();  // the watch keeps what it needs
    EXPECT_TRUE(rig.topups.empty()) << "enough tokens";

    rig.services->offerToken->tokenCount.onNext(3);
    rig.services->offerToken->tokenCount.onNext(4);
    // Counts 3 and 4 each start a top-up, even though the first one is still running.
    ASSERT_EQ(rig.topups.size(), 2u) << "each low count asks, also while a top-up runs";
    rig.topups[0].onNext(rx::Unit{});
    rig.topups[1].onError(serviceFailure());
    // One value comes from the successful top-up and one stands in for the failed top-up. The
    // failure does not end the watch.
    EXPECT_EQ(watch->elements.size(), 2u) << "the top-up's value and one for the failure";
    EXPECT_FALSE(watch->error);

    rig.services->offerToken->tokenCount.onNext(5);
    EXPECT_EQ(rig.topups.size(), 3u) << "still watching after a failed top-up";
    EXPECT_EQ(rig.services->log->callsStartingWith("offerToken.topupOfferTokens"),
              Strings(3, "offerToken.topupOfferTokens(device-1)"));
    EXPECT_EQ(rig.count("offerToken.removeAllOfferTokens"), 0u);
}

TEST(OfferTokenUseCaseTests, ObservingRemovesTheTokensOnEveryPairWhileSignedOut) {
    TokenRig rig;
    rig.set(test::signedOut, 3);
    const auto useCase = rig.makeUseCase();
    const auto watch = record(useCase->observeAndTopupOfferTokensIfNeeded("d"));
    EXPECT_EQ(rig.count("offerToken.removeAllOfferTokens"), 1u) << "the first pair";

    // Each new value of either input is a new pair. The count change and then the expiry each
    // remove again, so the total goes from 1 to 3.
    rig.services->offerToken->tokenCount.onNext(0);
    rig.services->authentication->state.onNext(test::expired);
    EXPECT_EQ(rig.count("offerToken.removeAllOfferTokens"), 3u);
    EXPECT_TRUE(rig.topups.empty());

    // Signing in stops the removals, and the pair (signed in, count 0) starts exactly one top-up.
    // Removals emit nothing.
    rig.services->authentication->state.onNext(test::signedIn);
    EXPECT_EQ(rig.count("offerToken.removeAllOfferTokens"), 3u);
    EXPECT_EQ(rig.topups.size(), 1u);
    EXPECT_TRUE(watch->elements.empty());
}

TEST(OfferTokenUseCaseTests, ObservingEndsWithAFailingInput) {
    TokenRig rig;
    rig.set(test::signedIn, 12);
    auto failingStates = std::make_shared<testing::FakeAuthenticationService>(rig.services->log);
    const auto useCase = std::make_unique<OfferTokenUseCase>(failingStates, rig.services->offerToken);
    const auto watch = record(useCase->observeAndTopupOfferTokensIfNeeded("d"));
    failingStates->state.onError(serviceFailure());
    EXPECT_TRUE(watch->error);
}

}  // namespace
}  // namespace domain
