/*
 * Builds the parameter map of each concrete event when the event is constructed, so params() later
 * only returns a copy of the stored map.
 */
#include "App/Analytics/AnalyticsEvents.h"

namespace app {

const char* loggedInText(bool flag)
{
    return flag ? "logged-in" : "logged-out";
}

// Example: LoggedInEvent(false) stores {"successful": "logged-out"}, and LoggedInEvent(true)
// stores "logged-in".
LoggedInEvent::LoggedInEvent(bool successful)
    : StoredParamsEvent({{"successful", loggedInText(successful)}})
{
}

SearchEvent::SearchEvent(const std::string& searchPhrase)
    : StoredParamsEvent({{"category", "UI_airport_name"}, {"action", "airportSearch"}, {"label", searchPhrase}})
{
}

LoungeEvent::LoungeEvent(const std::string& loungeName, const std::string& loungeCode,
                         const std::string& airportName, const std::string& airportCode)
    : StoredParamsEvent({{"lounge_name", loungeName},
                         {"lounge_id", loungeCode},
                         {"airport_description", airportName},
                         {"airport", airportCode}})
{
}

// The category is reported by its raw value, converted to a text.
GenerateCodeEvent::GenerateCodeEvent(const std::string& merchantName, const std::string& offerDescription,
                                     domain::OfferCategory offerCategory)
    : StoredParamsEvent({{"merchant", merchantName},
                         {"description", offerDescription},
                         {"offer_category", std::string(offerCategory.rawValue())}})
{
}

} // namespace app
