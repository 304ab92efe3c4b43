/*
 * Builds an offer, an outlet and an offer code with every text filled in with fixed wording, so
 * the offer screens have something to show in each field; only ids, category, policies,
 * instructions and outlet name vary by caller.
 */
#pragma once

#include "Domain/Entity/OfferCode.h"
#include "Domain/Entity/OfferData.h"

#include <string>
#include <vector>

// Offers with every text the offer screens show.
namespace app::testing {

inline domain::Offer detailedOffer(const std::string& offerId, domain::OfferCategory category,
                                   std::vector<std::string> policies = {"One per member", "Not with other offers"},
                                   std::vector<std::string> instructions = {"Show this code", "Pay as usual"})
{
    // Both dates are default-constructed; the title and description are the same for every offer
    // built here.
    return domain::Offer(offerId, "20% off fragrances", "Save on every fragrance in store.", std::move(policies), "1",
                         std::move(instructions), "", 20, category, foundation::Date(), foundation::Date(), true);
}

inline domain::Outlet detailedOutlet(const std::string& outletId, const std::string& name = "Scent Studio")
{
    return domain::Outlet(outletId, "42", name, std::nullopt, "LHR", "Daily 05:00-22:00", "Past security, turn left",
                          "Gate A12");
}

inline domain::OfferCode offerCode(const std::string& code)
{
    // Each code has a default-constructed date and the same fixed fields, so codes differ only by
    // `code`.
    return domain::OfferCode(code, foundation::Date(), false, "F1", "42", 7);
}

}  // namespace app::testing
