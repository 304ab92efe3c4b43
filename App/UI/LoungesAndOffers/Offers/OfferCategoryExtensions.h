#pragma once

#include "Domain/Entity/OfferCategory.h"

#include <string>

// What the app adds to an offer category for the overview's sections.
namespace app::OfferCategory {

// Sections come retail, dining, spa, then unknown.
int sortOrder(domain::OfferCategory category);
// The key of the section's counted title; the empty key for unknown offers.
std::string localisationKey(domain::OfferCategory category);

}  // namespace app::OfferCategory
