/*
 * Shared fixtures for use-case tests. They provide a generic service failure, a member profile
 * builder, the authentication states tests push to the fake, and a rig of fake services with a
 * test clock.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "Domain/Entity/AuthenticationState.h"
#include "Domain/Testing/FakeServices.h"
#include "Domain/Tests/Fixtures.h"
#include "Foundation/Clock.h"

namespace domain::test {

// A service's failure that no use case knows of.
inline std::exception_ptr serviceFailure() { return std::make_exception_ptr(std::runtime_error("offline")); }

// Only card availability and the membership creation date vary; every other profile field is
// fixed.
inline UserProfile profileWithCard(bool isDMCAvailable, std::optional<foundation::Date> membershipCreationDate) {
    return UserProfile(isDMCAvailable, "SRC", "Mr", "B", "Ben", "Ng", "ben@example.com", "+4400", "M-2",
                       membershipCreationDate, std::nullopt, std::nullopt, std::nullopt, true, false,
                       ConsumerType::full);
}

// signedIn and signedInWithoutOfferSet differ only in the flag passed to memberProfile, which the
// language tests tie to the update's last flag.
inline const AuthenticationState signedIn = AuthenticationState::authenticated(memberProfile(true));
inline const AuthenticationState signedInWithoutOfferSet = AuthenticationState::authenticated(memberProfile(false));
inline const AuthenticationState signedOut = AuthenticationState::inauthenticated();
inline const AuthenticationState expired = AuthenticationState::sessionExpired();

// The fake services with their log cleared, and a clock that moves only when told to.
struct ServicesRig {
    // Cleared so that calls logged while the fakes were built are not counted.
    ServicesRig() { services->log->clear(); }

    std::vector<std::string> calls() const { return services->log->calls(); }
    std::size_t count(std::string_view call) const { return services->log->count(call); }

    std::shared_ptr<testing::FakeServicesProvider> services = std::make_shared<testing::FakeServicesProvider>();
    std::shared_ptr<foundation::TestClock> clock = std::make_shared<foundation::TestClock>();
    // Members are built in declaration order, so the clock exists before installedClock takes it.
    foundation::ScopedClock installedClock{clock};
};

}  // namespace domain::test
