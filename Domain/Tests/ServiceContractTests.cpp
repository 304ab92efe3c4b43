#include <stdexcept>

#include <gtest/gtest.h>

#include "Domain/Services/SignedInStateUseCases.h"
#include "Domain/Services/StreamHelpers.h"
#include "Domain/Testing/FakeServices.h"
#include "Domain/Tests/EqualityCase.h"
#include "Domain/Tests/Fixtures.h"
#include "Domain/Tests/Recorder.h"

namespace domain {
namespace {

using test::memberProfile;
using test::record;
using testing::FakeServicesProvider;

const AuthenticationState signedIn = AuthenticationState::authenticated(memberProfile(true));
const AuthenticationState signedInWithoutOfferSet = AuthenticationState::authenticated(memberProfile(false));
const AuthenticationState signedOut = AuthenticationState::inauthenticated();
const AuthenticationState expired = AuthenticationState::sessionExpired();

TEST(AuthenticationContractTests, DerivedFlagsGiveOneValuePerState) {
    FakeServicesProvider services;
    auto& state = services.authentication->state;
    const auto authenticated = record(services.authentication->isAuthenticated());
    const auto offerSet = record(services.authentication->hasOfferSetId());
    for (const auto& next : {signedIn, signedInWithoutOfferSet, expired, signedOut, signedOut}) state.onNext(next);
    EXPECT_EQ(authenticated->elements, (std::vector<bool>{false, true, true, false, false, false}));
    EXPECT_EQ(offerSet->elements, (std::vector<bool>{false, true, false, false, false, false}));
}

TEST(UpdateContractTests, UpdateRequestsCompareModeLanguageAndFlag) {
    const auto details = [](UpdateMode mode, std::string code, bool includeUserData) {
        return UpdateDetails(mode, Language(std::move(code)), includeUserData);
    };
    const auto latest = UpdateMode::retrieveLatestThenPersist;
    test::expectEqualities<UpdateDetails>({
        {"same", details(latest, "en", true), details(latest, "en", true), true},
        {"flag differs", details(latest, "en", true), details(latest, "en", false), false},
        {"language differs", details(latest, "en", true), details(latest, "fr", true), false},
        {"mode differs", details(latest, "en", true), details(UpdateMode::persistPendingThenRetrieve, "en", true), false},
    });
}

TEST(IsUserAuthenticatedUseCaseTests, AnExpiredSessionCountsAsSignedOut) {
    FakeServicesProvider services;
    const IsUserAuthenticatedUseCase useCase(services.authenticationService());
    for (const auto& [state, expected] : std::vector<std::pair<AuthenticationState, bool>>{
             {signedIn, true}, {signedOut, false}, {expired, false}}) {
        services.authentication->state.onNext(state);
        EXPECT_EQ(useCase.isAuthenticated(), expected);
    }
}

TEST(IsUserAuthenticatedUseCaseTests, UpdatesFollowTheServiceStreamWithRepeats) {
    FakeServicesProvider services;
    const IsUserAuthenticatedUseCase useCase(services.authenticationService());
    const auto first = record(useCase.isAuthenticatedUpdates());
    const auto second = record(useCase.isAuthenticatedUpdates());
    for (const auto& next : {expired, signedIn, signedIn}) services.authentication->state.onNext(next);
    EXPECT_EQ(first->elements, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(second->elements, first->elements);
    EXPECT_EQ(services.log->count("auth.authenticationStateUpdates"), 2u);
}

TEST(WebViewUseCaseTests, TakesTheFirstAddressOfAFreshRequest) {
    const auto join = *foundation::URL::fromString("https://example.com/join");
    const auto other = *foundation::URL::fromString("https://example.com/other");
    const auto failure = std::make_exception_ptr(std::runtime_error("offline"));
    struct Case {
        std::string name;
        rx::Observable<foundation::URL> answer;
        std::optional<foundation::URL> address;
        bool fails;
    };
    for (const Case& c : std::vector<Case>{
             {"two addresses", rx::Observable<foundation::URL>::of(join, other), join, false},
             {"no address", rx::Observable<foundation::URL>::empty(), std::nullopt, true},
             {"failure", rx::Observable<foundation::URL>::error(failure), std::nullopt, true},
         }) {
        SCOPED_TRACE(c.name);
        FakeServicesProvider services;
        services.localizedURL->onURL = [&](URLType) { return c.answer; };
        WebViewUseCase useCase(services.localizedURLService());
        const auto result = useCase.url(URLType::join);
        EXPECT_EQ(services.log->calls(), std::vector<std::string>{"localizedURL.url(join)"});
        std::optional<foundation::URL> address;
        std::exception_ptr error;
        const auto subscription = result.subscribe([&](const foundation::URL& url) { address = url; },
                                                   [&](std::exception_ptr e) { error = e; });
        EXPECT_EQ(address, c.address);
        EXPECT_EQ(static_cast<bool>(error), c.fails);
        if (c.name == "failure") {
            EXPECT_EQ(error, failure);
        }
    }
}

TEST(WebViewUseCaseTests, AsksTheServiceAtEveryCall) {
    FakeServicesProvider services;
    WebViewUseCase useCase(services.localizedURLService());
    const auto first = useCase.url(URLType::register_);
    const auto second = useCase.url(URLType::register_);
    EXPECT_EQ(services.log->count("localizedURL.url(register)"), 2u);
}

TEST(StreamHelperTests, MapToReplacesEveryElementAndPassesTheEnd) {
    std::string value = "fixed";
    const auto mapped = mapTo(rx::Observable<int>::of(1, 2, 3), value);
    value = "changed";
    const auto three = record(mapped);
    EXPECT_EQ(three->elements, (std::vector<std::string>{"fixed", "fixed", "fixed"}));
    EXPECT_TRUE(three->completed);

    const auto none = record(mapTo(rx::Observable<int>::empty(), 1));
    EXPECT_TRUE(none->elements.empty());
    EXPECT_TRUE(none->completed);

    const auto failure = std::make_exception_ptr(std::runtime_error("x"));
    EXPECT_EQ(record(mapTo(rx::Observable<int>::error(failure), 1))->error, failure);
}

struct CompletableOutcome {
    int completions = 0;
    std::exception_ptr error;
    rx::Disposable subscription;
};

void watch(const rx::Completable& completable, CompletableOutcome& outcome) {
    outcome.subscription = completable.subscribe([&outcome] { ++outcome.completions; },
                                                 [&outcome](std::exception_ptr e) { outcome.error = e; });
}

TEST(StreamHelperTests, ConvertToCompletableEndsWithItsSource) {
    rx::PublishSubject<int> source;
    CompletableOutcome outcome;
    watch(convertToCompletable(source.asObservable()), outcome);
    source.onNext(1);
    source.onNext(2);
    source.onNext(3);
    EXPECT_EQ(outcome.completions, 0);
    source.onCompleted();
    EXPECT_EQ(outcome.completions, 1);

    const auto failure = std::make_exception_ptr(std::runtime_error("x"));
    CompletableOutcome failed;
    watch(convertToCompletable(rx::Observable<int>::error(failure)), failed);
    EXPECT_EQ(failed.error, failure);

    CompletableOutcome empty;
    watch(convertToCompletable(rx::Observable<int>::empty()), empty);
    EXPECT_EQ(empty.completions, 1);
}

TEST(StreamHelperTests, ConvertToCompletableSubscribesPerSubscriptionAndMayEndEarly) {
    int subscriptions = 0;
    rx::PublishSubject<int> subject;
    const auto source = rx::Observable<int>::deferred([&] {
        ++subscriptions;
        return subject.asObservable();
    });
    std::vector<int> seen;
    const auto completable = convertToCompletable<int>(source, [&](const rx::CompletableObserver& observer, const int& x) {
        seen.push_back(x);
        observer.onCompleted();
    });
    CompletableOutcome first, second;
    watch(completable, first);
    watch(completable, second);
    EXPECT_EQ(subscriptions, 2);

    subject.onNext(7);
    subject.onNext(8);
    subject.onCompleted();
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
    EXPECT_EQ(first.completions, 1);
    EXPECT_FALSE(subject.hasObservers());
}

TEST(ServiceProviderTests, OneServicesObjectServesEveryCompositionWithSharedServices) {
    auto services = std::make_shared<FakeServicesProvider>();
    using Wide = ProviderComposition<AuthenticationServiceProviderType, LocalizationServiceProviderType,
                                     UpdateServiceProviderType, VisitHistoryServiceProviderType>;
    using Narrow = ProviderComposition<AuthenticationServiceProviderType, UpdateServiceProviderType>;
    const Wide wide{std::shared_ptr<AllServiceProviders>(services)};
    const Narrow narrow = wide;

    const auto first = wide.provider<AuthenticationServiceProviderType>()->authenticationService();
    const auto second = narrow.provider<AuthenticationServiceProviderType>()->authenticationService();
    first->setUsername("ada");
    EXPECT_EQ(second->username(), std::optional<std::string>("ada"));
    first->setUsername(std::nullopt);
    EXPECT_EQ(second->username(), std::nullopt);
    EXPECT_EQ(narrow.provider<UpdateServiceProviderType>()->updateService(), services->update);
}

}  // namespace
}  // namespace domain
