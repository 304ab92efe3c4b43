#pragma once

// The signed-in member's data in the store (profile, allocation, visits, offer codes, offer
// tokens) and its conversion from the data source's member records.

#include "Domain/Entity/Allocation.h"
#include "Domain/Entity/OfferCode.h"
#include "Domain/Entity/UserProfile.h"
#include "Domain/Entity/Visit.h"
#include "External/Source/Json.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace external {

class Database;

namespace memberdata {

// From a member record of members.json (profile and payment card).
domain::UserProfile profileFrom(const JsonObject& member);
std::optional<domain::Allocation> allocationFrom(const JsonObject& member);
std::vector<domain::Visit> visitsFrom(const JsonObject& member);

// The record of `username` in a members.json document, or nullopt.
std::optional<JsonObject> findMember(const nlohmann::json& members, const std::string& username);

// The stored profile cannot be read: it is not JSON or not of the shape this library writes.
class DamagedProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SignedIn {
    std::string username;
    foundation::Date signedInAt;
    domain::UserProfile profile;
};

// Replaces whatever member data is stored with `member`'s, in one transaction. A record nested too
// deeply or whose profile cannot be read is refused whole (DataSourceError). The allocation and the
// visits are stored each on its own: one that cannot be read is left out, and the first such
// failure is returned, so that one bad field keeps no member from signing in.
[[nodiscard]] std::exception_ptr storeMember(Database& db, const JsonObject& member, foundation::Date signedInAt);
// Refreshes the stored profile, allocation and visits from `member`, keeping the sign-in time;
// refused whole, or the allocation or visits kept as stored and the failure returned, as above.
[[nodiscard]] std::exception_ptr refreshMember(Database& db, const JsonObject& member);
// The signed-in member; throws DamagedProfileError when the stored profile cannot be read.
std::optional<SignedIn> signedIn(Database& db);

std::optional<domain::Allocation> allocation(Database& db);
void storeAllocation(Database& db, const JsonObject& member);
void removeAllocation(Database& db);

std::vector<domain::Visit> visits(Database& db);
void storeVisits(Database& db, const JsonObject& member);
void removeVisits(Database& db);

// Removes the profile, allocation, visits, offer codes and offer tokens, each on its own so that
// one failing step does not keep the others; rethrows the first failure after trying them all.
void removeAll(Database& db);

std::optional<domain::OfferCode> latestOfferCode(Database& db, const std::string& offerId);
domain::OfferCode storeOfferCode(Database& db, const std::string& code, const std::string& offerId,
                                 const std::string& outletId, std::int64_t tokenId, foundation::Date now);
void removeOfferCodes(Database& db);
void markOfferCodesSynced(Database& db);

std::int64_t unusedTokenCount(Database& db);
// Hands out the unused token with the lowest identifier and marks it used; nullopt when none is left.
std::optional<domain::OfferToken> takeToken(Database& db);
// Draws tokens from `pool` (an offerTokens.json document) for `deviceID` until `target` are
// unused, never drawing a pool token twice; returns how many were drawn.
std::int64_t topUpTokens(Database& db, const nlohmann::json& pool, const std::string& deviceID, std::int64_t target);
// Removes every token; false when there was none to remove.
bool removeTokens(Database& db);

} // namespace memberdata
} // namespace external
