/*
 * Filters offers by category, copying each offer whose category is not unknown into a new list in
 * the original order.
 */
#include "Domain/UseCase/ShownContent.h"

namespace domain {

std::vector<OfferData> offersOfKnownCategory(const std::vector<OfferData>& offers) {
    std::vector<OfferData> shown;
    shown.reserve(offers.size());
    for (const auto& offer : offers) {
        if (offer.offer().category() != OfferCategory::unknown) shown.push_back(offer);
    }
    return shown;
}

}  // namespace domain
