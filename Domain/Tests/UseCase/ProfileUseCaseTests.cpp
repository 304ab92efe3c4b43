/*
 * Checks UserProfileUseCase, which turns the authentication state stream into a profile stream, a
 * DMC flag stream and a username, and DMCPackageUseCase, which passes on the package service's
 * result. The tests push states into the fake's subject and record what each stream emits. They
 * also count how often the services are called.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Domain/UseCase/DMCPackageUseCase.h"
#include "Domain/UseCase/UserProfileUseCase.h"
#include "Rx/Rx.h"

namespace domain {
namespace {

using test::errorAs;
using test::profileWithCard;
using test::record;

// This is the creation date given to the card holder's profile. A profile without it has no card.
const auto created = foundation::Date::fromTimeIntervalSinceReferenceDate(700000000);

TEST(UserProfileUseCaseTests, ProfileAndCardFlagFollowEveryState) {
    test::ServicesRig rig;
    // The first argument is the opposite of the flag each profile produces, which shows that the
    // flag comes from the creation date alone.
    const auto cardHolder = profileWithCard(false, created);
    const auto noCard = profileWithCard(true, std::nullopt);
    UserProfileUseCase useCase(rig.services->authentication);
    const auto profiles = record(useCase.profile());
    const auto flags = record(useCase.userHasDMC());
    for (const auto& state : {AuthenticationState::authenticated(cardHolder), AuthenticationState::authenticated(cardHolder),
                              AuthenticationState::authenticated(noCard), test::expired}) {
        rig.services->authentication->state.onNext(state);
    }

    using Profiles = std::vector<std::optional<UserProfile>>;
    // The leading nullopt and false come from the state current at subscription. The cardHolder
    // state pushed twice is delivered twice, and expired gives nullopt and false.
    EXPECT_EQ(profiles->elements, (Profiles{std::nullopt, cardHolder, cardHolder, noCard, std::nullopt}));
    EXPECT_EQ(flags->elements, (std::vector<bool>{false, true, true, false, false}))
        << "the creation date decides, not isDMCAvailable";
    // The profile and flag streams share one subscription to the authentication state updates.
    EXPECT_EQ(rig.count("auth.authenticationStateUpdates"), 1u) << "the state stream is taken once";
}

TEST(UserProfileUseCaseTests, TheUserNameIsTheOneStoredWhenTheUseCaseWasMade) {
    test::ServicesRig rig;
    const UserProfileUseCase before(rig.services->authentication);
    rig.services->authentication->storedUsername = "member";
    const UserProfileUseCase after(rig.services->authentication);

    // The username is read when the use case is built, so setting one later does not change it.
    // The stream gives one value and completes.
    const auto old = record(before.username());
    EXPECT_EQ(old->elements, std::vector<std::optional<std::string>>{std::nullopt});
    EXPECT_TRUE(old->completed);
    EXPECT_EQ(record(after.username())->elements, std::vector<std::optional<std::string>>{"member"});
}

TEST(UserProfileUseCaseTests, TheStateStreamsFailureReachesBothStreams) {
    test::ServicesRig rig;
    UserProfileUseCase useCase(rig.services->authentication);
    const auto profiles = record(useCase.profile());
    const auto flags = record(useCase.userHasDMC());
    rig.services->authentication->state.onError(std::make_exception_ptr(std::runtime_error("offline")));
    // One failure of the state stream ends both derived streams with an error.
    EXPECT_TRUE(profiles->error);
    EXPECT_TRUE(flags->error);
}

TEST(DMCPackageUseCaseTests, AsksTheServiceAtEveryCallAndPassesItsFailureOn) {
    test::ServicesRig rig;
    rig.services->dmcPackage->onDmcPackage = [] {
        return rx::Single<foundation::Data>::error(
            std::make_exception_ptr(DMCPackageServiceError(DMCPackageServiceErrorCase::unavailable)));
    };
    DMCPackageUseCase useCase(rig.services->dmcPackage);
    const auto failed = record(useCase.dmcPackage().asObservable());
    // The service's typed error is passed on with its case kept.
    const auto error = errorAs<DMCPackageServiceError>(failed->error);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->errorCase(), DMCPackageServiceErrorCase::unavailable);

    rig.services->dmcPackage->onDmcPackage = [] { return rx::Single<foundation::Data>::just(foundation::Data{1, 2}); };
    EXPECT_EQ(record(useCase.dmcPackage().asObservable())->elements, (std::vector<foundation::Data>{{1, 2}}));
    // Each call asks the service again, and nothing is cached between calls.
    EXPECT_EQ(rig.count("dmcPackage.dmcPackage"), 2u);
}

}  // namespace
}  // namespace domain
