/*
 * Maps each offer category to its section rank and to the localisation key of its title. Unknown
 * categories fall out of both switches to the fallback after them.
 */
#include "App/UI/LoungesAndOffers/Offers/OfferCategoryExtensions.h"

namespace app::OfferCategory {

int sortOrder(domain::OfferCategory category)
{
    switch (category) {
    case domain::OfferCategory::retail:
        return 0;
    case domain::OfferCategory::dining:
        return 1;
    case domain::OfferCategory::spa:
        return 2;
    case domain::OfferCategory::unknown:
        // unknown breaks out and takes the fallback rank 3, after spa's 2. A value outside the
        // listed cases lands there too.
        break;
    }
    return 3;
}

std::string localisationKey(domain::OfferCategory category)
{
    switch (category) {
    case domain::OfferCategory::retail:
        return "loungesAndOffers.retailOffers";
    case domain::OfferCategory::spa:
        return "loungesAndOffers.spaOffers";
    case domain::OfferCategory::dining:
        return "loungesAndOffers.diningOffers";
    case domain::OfferCategory::unknown:
        // unknown, and any unlisted value, gets the empty key.
        break;
    }
    return "";
}

}  // namespace app::OfferCategory
