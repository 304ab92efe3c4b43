#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Domain/Entity/AuthenticationState.h"
#include "Domain/Entity/UserProfile.h"
#include "Domain/Services/ServiceError.h"
#include "Rx/Observable.h"

namespace domain {

enum class AuthenticationServiceErrorCase { invalidCredentials, serviceFailed, serviceUnavailable };
const char* describe(AuthenticationServiceErrorCase errorCase) noexcept;

// invalidCredentials: the user name and password were refused. serviceUnavailable is treated
// exactly like serviceFailed.
using AuthenticationServiceError = ServiceError<AuthenticationServiceErrorCase>;

// The member's session. One shared object: every holder sees the same session.
class AuthenticationServiceType {
public:
    virtual ~AuthenticationServiceType() = default;

    // The signed-in member's user name; the service fills it on sign-in.
    virtual std::optional<std::string> username() const = 0;
    virtual void setUsername(std::optional<std::string> username) = 0;

    // The current state, answered at once: the state the updates delivered last.
    virtual AuthenticationState authenticationState() const = 0;
    // The current state at once on subscription, then every later state; never ends or fails,
    // delivers on the main thread.
    virtual rx::Observable<AuthenticationState> authenticationStateUpdates() const = 0;

    // First step of sign-in: checks the credentials and delivers the member's profile, or fails
    // (AuthenticationServiceError for refused credentials or a failing service).
    virtual rx::Observable<UserProfile> login(const std::string& username, const std::string& password) = 0;
    // Second step of sign-in, once the member's data is stored for offline use.
    virtual rx::Observable<rx::Unit> finishTransaction() = 0;
    // Ends the session (afterwards the state is inauthenticated); accepted at any point, never fails.
    virtual void logout() = 0;

    // One flag per state of authenticationStateUpdates: true while a member is signed in.
    // Repeated values are passed on.
    rx::Observable<bool> isAuthenticated() const;
    // One flag per state: true when a member is signed in and the profile has an offer set.
    rx::Observable<bool> hasOfferSetId() const;
};

class AuthenticationServiceProviderType {
public:
    virtual ~AuthenticationServiceProviderType() = default;
    // The same shared service on every read.
    virtual std::shared_ptr<AuthenticationServiceType> authenticationService() const = 0;
};

}  // namespace domain
