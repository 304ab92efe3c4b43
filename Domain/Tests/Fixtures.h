/*
 * Builds the member profile the login tests sign in with, varying only whether it has an offer
 * set.
 */
#pragma once

#include "Domain/Entity/UserProfile.h"

namespace domain::test {

inline UserProfile memberProfile(bool hasOfferSetId = true) {
    return UserProfile(false, "SRC", "Ms", "A", "Ada", "Lovelace", "ada@example.com", "+441234", "M-1",
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt, hasOfferSetId, false,
                       ConsumerType::full);
}

}  // namespace domain::test
