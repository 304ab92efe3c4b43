#pragma once

#include "Domain/UseCase/UserProfileUseCase.h"

#include "Rx/Rx.h"

#include <optional>
#include <string>

namespace domain::testing {

// The signed-in member, the stored user name and the card flag as a test sets them: each stream
// never delivers until the test puts another in its place.
struct FakeUserProfileUseCase final : UserProfileUseCaseType {
    rx::Observable<std::optional<UserProfile>> profile() const override { return profiles; }
    rx::Observable<std::optional<std::string>> username() const override { return usernames; }
    rx::Observable<bool> userHasDMC() const override { return hasDMC; }

    rx::Observable<std::optional<UserProfile>> profiles = rx::Observable<std::optional<UserProfile>>::never();
    rx::Observable<std::optional<std::string>> usernames = rx::Observable<std::optional<std::string>>::never();
    rx::Observable<bool> hasDMC = rx::Observable<bool>::never();
};

}  // namespace domain::testing
