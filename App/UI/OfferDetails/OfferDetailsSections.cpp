/*
 * Decides which parts of the offer details column to show: hasContent judges a text by its trimmed
 * form, and offerDetailsSections applies it to each text and adds the matching sections in display
 * order.
 */
#include "App/UI/OfferDetails/OfferDetailsSections.h"

#include <QString>

namespace app {

bool hasContent(const std::string& text)
{
    // Qt's white space is Unicode's: spaces of every width and every line break.
    return !QString::fromStdString(text).trimmed().isEmpty();
}

std::vector<OfferDetailsSection> offerDetailsSections(const std::string& openHours, const std::string& closestGate,
                                                      const std::string& description, const std::string& location,
                                                      const std::vector<std::string>& policies)
{
    // Sections are added in display order, which puts description before closest gate, unlike the
    // parameters. With open hours " \n", description "Hi", an empty gate and location, and
    // policies {""}, the result is header, description, policies.
    std::vector<OfferDetailsSection> sections{OfferDetailsSection::header};
    if (hasContent(openHours))
        sections.push_back(OfferDetailsSection::openHours);
    if (hasContent(description))
        sections.push_back(OfferDetailsSection::description);
    if (hasContent(closestGate))
        sections.push_back(OfferDetailsSection::closestGate);
    if (hasContent(location))
        sections.push_back(OfferDetailsSection::location);
    if (!policies.empty())
        sections.push_back(OfferDetailsSection::policies);
    return sections;
}

}  // namespace app
