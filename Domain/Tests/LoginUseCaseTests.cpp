/*
 * Tests the sign-in chain of LoginUseCase against fake services whose answers each test releases
 * step by step. A login calls auth.login at once. Its profile leads to a current-language request
 * and one update per language. After each update ends with a last state, a finishing transaction
 * runs and then the profile is emitted. Failures before finishing sign the user out and are
 * reported as authentication errors, while a finishing failure passes through unchanged. Sign-out
 * and the signed-in flag are checked against the fake's call log.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Domain/Services/LoginUseCase.h"
#include "Domain/Testing/FakeServices.h"
#include "Domain/Tests/Fixtures.h"
#include "Domain/Tests/Recorder.h"

namespace domain {
namespace {

using test::errorAs;
using test::memberProfile;
using test::record;
using testing::FakeServicesProvider;
using Strings = std::vector<std::string>;

// Each service answers from a subject the test drives; every update request gets its own.
struct SignInRig {
    // The handlers capture this, so a rig must stay where it was built, and each test makes its
    // own.
    SignInRig() {
        services->authentication->onLogin = [this](const std::string&, const std::string&) {
            return signIn.asObservable();
        };
        services->authentication->onFinishTransaction = [this] { return finishing.asObservable(); };
        services->localization->onCurrentLanguage = [this] { return languages.asObservable(); };
        // Each request gets a fresh subject, so updates[i] drives the i-th update request.
        services->update->onUpdate = [this](const UpdateDetails&) {
            updates.emplace_back();
            return updates.back().asObservable();
        };
        // Drops calls made while LoginUseCase was being built, so calls() starts with what a test
        // triggers. The signed-in flag test relies on this to show that the state stream was read
        // only at construction.
        services->log->clear();
    }


    Strings calls() const { return services->log->calls(); }
    void signInAndUpdate(bool hasOfferSetId = true) {
        // Emits the profile and ends sign-in; because the language subject already holds "en",
        // this starts the first update.
        signIn.onNext(memberProfile(hasOfferSetId));
        signIn.onCompleted();
    }

    // Declared before useCase, so the provider exists when the use case is built from it.
    std::shared_ptr<FakeServicesProvider> services = std::make_shared<FakeServicesProvider>();
    LoginUseCase useCase{services};
    rx::PublishSubject<UserProfile> signIn;
    rx::PublishSubject<rx::Unit> finishing;
    rx::BehaviorSubject<Language> languages{Language("en")};
    std::vector<rx::PublishSubject<UpdateState>> updates;
};

TEST(LoginUseCaseTests, SignsInAfterTheOfflineDataIsStored) {
    SignInRig rig;
    const auto result = rig.useCase.login("member", "secret");
    // Logged before anything subscribes, so the request goes out when login is called, not when
    // its result is observed.
    EXPECT_EQ(rig.calls(), Strings{"auth.login(member,secret)"});

    const auto recording = record(result);
    rig.signInAndUpdate();
    ASSERT_EQ(rig.updates.size(), 1u);
    rig.updates[0].onNext(UpdateState::willBegin(UpdateTask::requestLatest));
    rig.updates[0].onNext(UpdateState::didComplete(UpdateTask::computeBenefits));
    // States alone, even a completed one, do not move the chain on to finishing.
    EXPECT_EQ(rig.services->log->count("auth.finishTransaction"), 0u);

    rig.updates[0].onCompleted();
    rig.finishing.onNext(rx::Unit{});
    // The profile arrives only after finishing delivers an element.
    EXPECT_EQ(recording->elements, std::vector<UserProfile>{memberProfile()});
    EXPECT_EQ(rig.calls(), (Strings{"auth.login(member,secret)", "localization.currentLanguage",
                                "update.update(retrieveLatestThenPersist,en,true)", "auth.finishTransaction"}));

    rig.finishing.onCompleted();
    EXPECT_FALSE(recording->completed) << "the current-language stream is still open";
    rig.languages.onCompleted();
    EXPECT_TRUE(recording->completed);
    EXPECT_FALSE(recording->error);
}

TEST(LoginUseCaseTests, PassesTheCredentialsUnchanged) {
    SignInRig rig;
    const auto result = rig.useCase.login("", " x ");
    EXPECT_EQ(rig.calls(), Strings{"auth.login(, x )"});
}

TEST(LoginUseCaseTests, FailuresSignOutOnlyBeforeTheSignInIsFinished) {
    // Wraps a value as an exception_ptr, so later comparisons can check that the same object came
    // through.
    const auto failure = [](auto error) { return std::make_exception_ptr(error); };
    const auto invalid = failure(AuthenticationServiceError(AuthenticationServiceErrorCase::invalidCredentials));
    const auto finishingFailure = failure(std::runtime_error("finishing failed"));
    struct Case {
        std::string name;
        std::function<void(SignInRig&)> fail;
        std::optional<AuthenticationServiceErrorCase> reported;  // nothing: the original error
        std::exception_ptr original;
        Strings calls;
    };
    const Strings updated{"auth.login(m,p)", "localization.currentLanguage",
                          "update.update(retrieveLatestThenPersist,en,true)"};
    const std::vector<Case> cases{
        {"sign-in refused", [&](SignInRig& t) { t.signIn.onError(invalid); },
         AuthenticationServiceErrorCase::invalidCredentials, nullptr, {"auth.login(m,p)", "auth.logout"}},
        {"language stream fails",
         [&](SignInRig& t) {
             // The language subject fails before sign-in, so the request for it is still made and
             // then fails.
             t.languages.onError(failure(std::runtime_error("no language")));
             t.signInAndUpdate();
         },
         AuthenticationServiceErrorCase::serviceFailed, nullptr,
         {"auth.login(m,p)", "localization.currentLanguage", "auth.logout"}},
        {"update fails with its own error",
         [&](SignInRig& t) {
             t.signInAndUpdate();
             t.updates[0].onError(failure(UpdateError::failed(UpdateTask::requestLatest)));
         },
         AuthenticationServiceErrorCase::serviceFailed, nullptr, {updated[0], updated[1], updated[2], "auth.logout"}},
        {"update fails with another error",
         [&](SignInRig& t) {
             t.signInAndUpdate();
             t.updates[0].onError(failure(std::runtime_error("disk full")));
         },
         AuthenticationServiceErrorCase::serviceFailed, nullptr, {updated[0], updated[1], updated[2], "auth.logout"}},
        {"finishing fails",
         [&](SignInRig& t) {
             t.signInAndUpdate();
             t.updates[0].onNext(UpdateState::didComplete(UpdateTask::computeBenefits));
             t.updates[0].onCompleted();
             t.finishing.onError(finishingFailure);
         },
         std::nullopt, finishingFailure, {updated[0], updated[1], updated[2], "auth.finishTransaction"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignInRig rig;
        // Each case gets a fresh rig and recording, so logs and subjects never leak between cases.
        const auto recording = record(rig.useCase.login("m", "p"));
        c.fail(rig);
        EXPECT_TRUE(recording->elements.empty());
        if (c.reported) {
            const auto error = errorAs<AuthenticationServiceError>(recording->error);
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->errorCase(), *c.reported);
        } else {
            // Equal exception_ptr values mean the very same exception object reached the observer.
            EXPECT_EQ(recording->error, c.original);
        }
        EXPECT_EQ(rig.calls(), c.calls);
    }
}

TEST(LoginUseCaseTests, OnlyTheEndOfTheUpdateCountsNotItsLastState) {
    SignInRig rig;
    const auto recording = record(rig.useCase.login("m", "p"));
    rig.signInAndUpdate();
    // A failed last state does not stop the chain; only the end of the update matters.
    rig.updates[0].onNext(UpdateState::didFail(UpdateTask::registerOfferCodes));
    rig.updates[0].onCompleted();
    rig.finishing.onNext(rx::Unit{});
    EXPECT_EQ(recording->elements.size(), 1u);
    EXPECT_FALSE(recording->error);
}

TEST(LoginUseCaseTests, EmptyUpdateOrFinishingEndsWithoutProfileOrError) {
    for (const bool emptyUpdate : {true, false}) {
        SCOPED_TRACE(emptyUpdate ? "update without states" : "finishing without element");
        SignInRig rig;
        const auto recording = record(rig.useCase.login("m", "p"));
        rig.signInAndUpdate();
        // Without a state the update triggers no finishing, and finishing that completes without
        // an element emits no profile. Either way the result completes once languages ends.
        if (!emptyUpdate) rig.updates[0].onNext(UpdateState::didComplete(UpdateTask::computeBenefits));
        rig.updates[0].onCompleted();
        rig.finishing.onCompleted();
        rig.languages.onCompleted();
        EXPECT_EQ(rig.services->log->count("auth.finishTransaction"), emptyUpdate ? 0u : 1u);
        EXPECT_TRUE(recording->elements.empty());
        EXPECT_FALSE(recording->error);
        EXPECT_TRUE(recording->completed);
    }
}

TEST(LoginUseCaseTests, MemberDataIsIncludedForAnOfferSet) {
    for (const bool hasOfferSetId : {false, true}) {
        SignInRig rig;
        const auto recording = record(rig.useCase.login("m", "p"));
        rig.signInAndUpdate(hasOfferSetId);
        ASSERT_EQ(rig.services->update->requests.size(), 1u);
        // The offer-set flag of the signed-in profile becomes the last part of the update request.
        EXPECT_EQ(rig.services->update->requests[0],
                  UpdateDetails(UpdateMode::retrieveLatestThenPersist, Language("en"), hasOfferSetId));
    }
}

TEST(LoginUseCaseTests, EveryCurrentLanguageRunsOneMoreUpdateAndFinish) {
    SignInRig rig;
    // Finishing answers at once here, so each update's end emits a profile straight away.
    rig.services->authentication->onFinishTransaction = [] { return rx::Observable<rx::Unit>::just(rx::Unit{}); };
    const auto recording = record(rig.useCase.login("m", "p"));
    rig.signInAndUpdate();
    rig.languages.onNext(Language("fr"));
    ASSERT_EQ(rig.updates.size(), 2u);
    EXPECT_EQ(rig.services->update->requests[1].language(), Language("fr"));

    rig.updates[1].onNext(UpdateState::didComplete(UpdateTask::computeBenefits));
    rig.updates[1].onCompleted();
    // The first update ending after the second still counts, so a new language does not cancel an
    // update already running.
    rig.updates[0].onNext(UpdateState::didComplete(UpdateTask::computeBenefits));
    rig.updates[0].onCompleted();
    EXPECT_EQ(rig.services->log->count("auth.finishTransaction"), 2u);
    EXPECT_EQ(recording->elements.size(), 2u);
}

TEST(LoginUseCaseTests, LeavingBeforeTheProfileStopsTheChain) {
    SignInRig rig;
    auto recording = record(rig.useCase.login("m", "p"));
    rig.signInAndUpdate();
    ASSERT_TRUE(rig.updates[0].hasObservers());
    // Dropping the recording unsubscribes from the pending update, so its later end neither
    // finishes nor signs out.
    recording.reset();
    EXPECT_FALSE(rig.updates[0].hasObservers());
    rig.updates[0].onCompleted();
    EXPECT_EQ(rig.services->log->count("auth.finishTransaction"), 0u);
    EXPECT_EQ(rig.services->log->count("auth.logout"), 0u);
}

TEST(LoginUseCaseTests, SignOutClearsVisitsThenRunsBothStepsThenEndsTheSession) {
    for (const bool removalFails : {false, true}) {
        SCOPED_TRACE(removalFails ? "removal fails" : "removal succeeds");
        SignInRig rig;
        // A throwing removal neither escapes logout nor skips the later steps.
        if (removalFails) rig.services->visitHistory->onRemoveAllVisits = [] { throw std::runtime_error("locked"); };
        EXPECT_NO_THROW(rig.useCase.logout());
        EXPECT_EQ(rig.calls(), (Strings{"visitHistory.removeAllVisits", "update.firstSignOutStep",
                                            "update.secondSignOutStep", "auth.logout"}));
    }
}

TEST(LoginUseCaseTests, SignedInFlagFollowsEveryState) {
    SignInRig rig;
    const auto recording = record(rig.useCase.isUserLoggedIn());
    rig.services->authentication->state.onNext(AuthenticationState::authenticated(memberProfile()));
    rig.services->authentication->state.onNext(AuthenticationState::sessionExpired());
    rig.services->authentication->state.onNext(AuthenticationState::inauthenticated());
    // The first false is emitted before any state is pushed here, and sessionExpired counts as
    // signed out just like inauthenticated.
    EXPECT_EQ(recording->elements, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(rig.services->log->count("auth.authenticationStateUpdates"), 0u) << "read once, at construction";
}

}  // namespace
}  // namespace domain
