#include "Domain/UseCase/UserProfileUseCase.h"

#include "Rx/Rx.h"

namespace domain {

namespace {

rx::Observable<std::optional<UserProfile>> profiles(const AuthenticationServiceType& service) {
    return service.authenticationStateUpdates().map(
        [](const AuthenticationState& state) { return state.userProfile(); });
}

rx::Observable<bool> cardFlags(const rx::Observable<std::optional<UserProfile>>& profile) {
    return profile.map([](const std::optional<UserProfile>& member) {
        return member.has_value() && member->membershipCreationDate().has_value();
    });
}

}  // namespace

UserProfileUseCase::UserProfileUseCase(std::shared_ptr<AuthenticationServiceType> authenticationService)
    : username_(rx::Observable<std::optional<std::string>>::just(authenticationService->username())),
      profile_(profiles(*authenticationService)),
      userHasDMC_(cardFlags(profile_)),
      authenticationService_(std::move(authenticationService)) {}

}  // namespace domain
