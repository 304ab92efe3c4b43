/*
 * Inline factories for small domain values shared by the navigator and lounge-list tests. Most
 * arguments are fixed, so tests vary only codes and names. The values are tied to the airport code
 * "LHR" whatever code is passed. offerData joins an outlet offer, an outlet and an offer through
 * one id with an "O-" prefix.
 */
#pragma once

#include "Domain/Entity/Airport.h"
#include "Domain/Entity/Lounge.h"
#include "Domain/Entity/OfferData.h"
#include "Domain/Entity/Terminal.h"
#include "Domain/Entity/UserProfile.h"

#include <string>

// Small domain values for the navigation tests.
namespace app::testing {

inline domain::Airport airport(const std::string& code = "LHR", const std::string& name = "Heathrow")
{
    return domain::Airport(code, name, "London", "United Kingdom", true, true);
}

inline domain::Terminal terminal(const std::string& code = "LHR5", const std::string& name = "Terminal 5")
{
    // The airport code is always "LHR", so terminal("XYZ3", ...) still names LHR as its airport.
    return domain::Terminal(code, name, "LHR");
}

inline domain::Lounge lounge(const std::string& code, const std::string& name = "Sky Lounge")
{
    return domain::Lounge(code, name, "LHR", std::nullopt, "Airside", "", "", "24h", {});
}

inline domain::Offer offer(const std::string& offerId, domain::OfferCategory category)
{
    return domain::Offer(offerId, "Ten percent off", "", {}, "discount", {}, "", 10, category, foundation::Date(),
                         foundation::Date(), true);
}

// offerId "F1" gives the outlet id "O-F1", the same id that offerData's outlet uses.
inline domain::OutletOffer outletOffer(const std::string& offerId) { return domain::OutletOffer("O-" + offerId, offerId, true); }

inline domain::OfferData offerData(const std::string& offerId, domain::OfferCategory category)
{
    return domain::OfferData(outletOffer(offerId), domain::Outlet("O-" + offerId, "O-" + offerId, "Shop", std::nullopt, "LHR", "", "", ""),
                             offer(offerId, category));
}

// A signed-in member's profile, with or without a digital membership card.
inline domain::UserProfile memberProfile(bool withCard)
{
    // withCard is passed first and also picks whether the first date argument is set or empty.
    return domain::UserProfile(withCard, "SRC", "Ms", "A", "Ada", "Lovelace", "ada@example.com", "+441234", "M-1",
                               withCard ? std::optional<foundation::Date>(foundation::Date()) : std::nullopt,
                               std::nullopt, std::nullopt, std::nullopt, true, false, domain::ConsumerType::full);
}

}  // namespace app::testing
