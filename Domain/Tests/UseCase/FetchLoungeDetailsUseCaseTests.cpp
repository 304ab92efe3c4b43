#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/Builders.h"
#include "Domain/UseCase/FetchLoungeDetailsUseCase.h"

namespace domain {
namespace {

using test::lounge;
using test::loungeImage;
using test::profileWithCard;
using Strings = std::vector<std::string>;
using LoungeDetailsUseCase = FetchLoungeDetailsUseCase;

struct LoungeDetailsRig {
    LoungeDetailsRig()
    {
        services->airports->onLounge = [](const std::string& code) {
            return rx::Observable<Lounge>::just(Lounge(code, "Fetched", "LHR", "T5", "", "", "", "", {}));
        };
        services->airports->onTerminal = [](const std::string& code) {
            return rx::Observable<Terminal>::just(test::terminal(code));
        };
        test::answerBytesWithTheAddress(*services->images);
    }

    std::shared_ptr<testing::FakeServicesProvider> services = std::make_shared<testing::FakeServicesProvider>();
};

TEST(FetchLoungeDetailsUseCaseTests, AsksForEverythingOnceAtConstruction) {
    LoungeDetailsRig rig;
    const LoungeDetailsUseCase withTerminal(lounge("L1", "LHR", "T5"), rig.services);
    EXPECT_EQ(rig.services->log->calls(),
              (Strings{"airports.lounge(L1)", "airports.loungeImages(L1)", "airports.airport(LHR)",
                       "airports.terminal(T5)", "auth.authenticationStateUpdates", "auth.authenticationStateUpdates"}));
    const auto terminal = test::record(withTerminal.terminal());
    EXPECT_EQ(terminal->elements, std::vector<std::optional<Terminal>>{test::terminal("T5")});
    const auto fetched = test::record(withTerminal.lounge());
    ASSERT_EQ(fetched->elements.size(), 1u);
    EXPECT_EQ(fetched->elements[0].name(), "Fetched");

    rig.services->log->clear();
    const LoungeDetailsUseCase withoutTerminal(lounge("L2", "LGW"), rig.services);
    EXPECT_EQ(rig.services->log->count("airports.terminal(T5)"), 0u);
    EXPECT_TRUE(rig.services->log->callsStartingWith("airports.terminal").empty());
    const auto absent = test::record(withoutTerminal.terminal());
    EXPECT_EQ(absent->elements, std::vector<std::optional<Terminal>>{std::nullopt});
    EXPECT_TRUE(absent->completed);
}

TEST(FetchLoungeDetailsUseCaseTests, FailingTerminalFailsTheTerminalStream) {
    LoungeDetailsRig rig;
    const auto failure = test::serviceFailure();
    rig.services->airports->onTerminal = [&](const std::string&) { return rx::Observable<Terminal>::error(failure); };
    const LoungeDetailsUseCase useCase(lounge("L1", "LHR", "T5"), rig.services);
    EXPECT_EQ(test::record(useCase.terminal())->error, failure);
}

TEST(FetchLoungeDetailsUseCaseTests, SignInAndCardFlagsFollowEveryState) {
    struct StateCase {
        std::string name;
        AuthenticationState state;
        bool isAuthenticated;
        bool hasCard;
    };
    const foundation::Date created = foundation::Date::fromTimeIntervalSince1970(1.6e9);
    const std::vector<StateCase> cases = {
        {"signed out", AuthenticationState::inauthenticated(), false, false},
        {"session expired", AuthenticationState::sessionExpired(), false, false},
        {"card issued, flag off", AuthenticationState::authenticated(profileWithCard(false, created)), true, true},
        {"no card, flag on", AuthenticationState::authenticated(profileWithCard(true, std::nullopt)), true, false},
    };
    LoungeDetailsRig rig;
    const LoungeDetailsUseCase useCase(lounge("L1"), rig.services);
    const auto signedInFlags = test::record(useCase.isUserAuthenticated());
    const auto hasCard = test::record(useCase.userHasDMC());
    std::vector<bool> expectedSignedIn{false}, expectedCard{false};  // the state at subscription
    for (const auto& c : cases) {
        rig.services->authentication->state.onNext(c.state);
        expectedSignedIn.push_back(c.isAuthenticated);
        expectedCard.push_back(c.hasCard);
    }
    EXPECT_EQ(signedInFlags->elements, expectedSignedIn);
    EXPECT_EQ(hasCard->elements, expectedCard);
}

TEST(FetchLoungeDetailsUseCaseTests, PrimaryPictureComesFromTheStoredPictureStream) {
    LoungeDetailsRig rig;
    using Pictures = std::vector<Image>;
    rig.services->airports->onLoungeImages = [](const std::string&) {
        return rx::Observable<Pictures>::from({{loungeImage(""), loungeImage("https://img.test/b", 5),
                                                loungeImage("https://img.test/c", 1)},
                                               {}});
    };
    const LoungeDetailsUseCase useCase(lounge("L1"), rig.services);
    const auto bytes = test::record(useCase.dataForPrimaryImage());
    ASSERT_EQ(bytes->elements.size(), 1u);
    EXPECT_EQ(bytes->elements[0].toString(), "https://img.test/b");
    EXPECT_TRUE(test::errorAs<LoungeDetailsUseCase::Error>(bytes->error).has_value());
    EXPECT_EQ(rig.services->log->count("airports.loungeImages(L1)"), 1u);
}

}  // namespace
}  // namespace domain
