#pragma once

#include <string>
#include <vector>

namespace app {

// The parts of the offer details column, in the order they are shown.
enum class OfferDetailsSection { header, openHours, description, closestGate, location, policies };

// Whether a text shows anything once white space and line breaks at its ends are left out.
bool hasContent(const std::string& text);

// The header always, then each section that has something to show, in the fixed order. A list of
// policies counts as content as soon as it has an element, even an empty text.
std::vector<OfferDetailsSection> offerDetailsSections(const std::string& openHours, const std::string& closestGate,
                                                      const std::string& description, const std::string& location,
                                                      const std::vector<std::string>& policies);

}  // namespace app
