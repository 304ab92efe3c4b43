/*
 * A closed set of session states, built only through the three factories; only the authenticated
 * case carries a UserProfile.
 */
#pragma once

#include <optional>
#include <variant>

#include "Domain/Entity/UserProfile.h"

namespace domain {

// The member's session as the authentication service reports it.
class AuthenticationState {
public:
    enum class Case { authenticated, inauthenticated, sessionExpired };

    static AuthenticationState authenticated(UserProfile userProfile);
    static AuthenticationState inauthenticated();
    static AuthenticationState sessionExpired();

    // The cast relies on the variant's alternatives following Case's order: UserProfile 0,
    // Inauthenticated 1, SessionExpired 2. Reordering either one breaks it.
    Case stateCase() const { return static_cast<Case>(value_.index()); }
    // The signed-in member; absent unless the state is authenticated.
    std::optional<UserProfile> userProfile() const;

    friend bool operator==(const AuthenticationState& a, const AuthenticationState& b);

private:
    struct Inauthenticated {
        // Empty cases still need == so that std::variant's comparison compiles.
        bool operator==(const Inauthenticated&) const = default;
    };
    struct SessionExpired {
        bool operator==(const SessionExpired&) const = default;
    };
    using Value = std::variant<UserProfile, Inauthenticated, SessionExpired>;

    explicit AuthenticationState(Value value) : value_(std::move(value)) {}

    Value value_;
};

}  // namespace domain
