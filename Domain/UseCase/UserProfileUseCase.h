#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Domain/Services/AuthenticationService.h"
#include "Domain/UseCase/UseCaseType.h"

namespace domain {

class UserProfileUseCaseType : public virtual UseCaseType {
public:
    virtual rx::Observable<std::optional<UserProfile>> profile() const = 0;
    virtual rx::Observable<std::optional<std::string>> username() const = 0;
    virtual rx::Observable<bool> userHasDMC() const = 0;
};

// The signed-in member, the user name stored on the device and whether the member holds a
// digital membership card. A value: copies share the same streams.
class UserProfileUseCase final : public UserProfileUseCaseType {
public:
    // Reads the stored user name now; later changes of it are not seen by this instance.
    explicit UserProfileUseCase(std::shared_ptr<AuthenticationServiceType> authenticationService);

    // One value per sign-in state: the profile while signed in, none otherwise.
    rx::Observable<std::optional<UserProfile>> profile() const override { return profile_; }
    // The user name read at construction, then the end.
    rx::Observable<std::optional<std::string>> username() const override { return username_; }
    void setUsername(rx::Observable<std::optional<std::string>> username) { username_ = std::move(username); }
    // One flag per sign-in state: true when the profile has a membership creation date.
    rx::Observable<bool> userHasDMC() const override { return userHasDMC_; }
    void setUserHasDMC(rx::Observable<bool> userHasDMC) { userHasDMC_ = std::move(userHasDMC); }
    const std::shared_ptr<AuthenticationServiceType>& authenticationService() const { return authenticationService_; }

private:
    rx::Observable<std::optional<std::string>> username_;
    rx::Observable<std::optional<UserProfile>> profile_;
    rx::Observable<bool> userHasDMC_;
    std::shared_ptr<AuthenticationServiceType> authenticationService_;
};

}  // namespace domain
