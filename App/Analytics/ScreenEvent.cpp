/*
 * Maps each screen to the name reported as "screen_name", and maps web-page types to screens. The
 * name table is indexed by the enumerator's number, so its entries must follow the order in which
 * the enum is declared.
 */
#include "App/Analytics/ScreenEvent.h"

#include <array>

namespace app {

namespace {

// The entries are in enum order, so adding a screen means inserting its name at the same position
// and raising screenCount.
constexpr std::array<std::string_view, ScreenEvent::screenCount> screenNames = {
    "HOME",
    "SEARCH",
    "LIST OF TERMINALS",
    "LIST OF LOUNGES AND OFFERS",
    "LIST OF LOUNGES",
    "LIST OF OFFERS",
    "LOUNGE DETAILS",
    "OFFER DETAILS",
    "OFFER CODE",
    "DIGITAL MEMBERSHIP CARD",
    "ADD TO APPLE WALLET",
    "EXPIRED DMC",
    "EXPIRED DMC LINK",
    "FAQs",
    "CONTACT US",
    "SIGN IN",
    "ACCOUNT",
    "LANGUAGE SETTINGS",
    "TERMS OF USE",
    "CONDITIONS OF USE",
    "PRIVACY POLICY",
    "FORGOT LOGIN DETAILS",
    "REGISTER",
    "JOIN ONLINE",
    "PROFILE DETAILS",
    "EXPIRED CREDIT CARD",
    "EXPIRED CREDIT CARD LINK",
    "VISIT HISTORY",
    "VISITED LOUNGE DETAILS",
};
// Fails the build when a new last enumerator is added without growing screenCount and the table.
static_assert(static_cast<int>(ScreenEvent::Screen::visitedLoungeDetails) == ScreenEvent::screenCount - 1);

} // namespace

std::string_view ScreenEvent::name(Screen screen)
{
    // at() throws std::out_of_range for a value outside the table, such as an integer of 29 or
    // more cast to Screen.
    return screenNames.at(static_cast<std::size_t>(screen));
}

std::optional<ScreenEvent::Screen> ScreenEvent::screenWith(domain::URLType urlType)
{
    using domain::URLType;
    switch (urlType) {
    case URLType::privacyPolicy: return Screen::privacyPolicy;
    case URLType::termsOfUse: return Screen::termsOfUse;
    case URLType::conditionOfUse: return Screen::conditionsOfUse;
    case URLType::join: return Screen::join;
    case URLType::register_: return Screen::register_;
    case URLType::forgotLoginDetials: return Screen::forgotLoginDetials;
    // Example: expiredDMC gives expiredDMCLink, which is reported as "EXPIRED DMC LINK".
    case URLType::expiredDMC: return Screen::expiredDMCLink;
    case URLType::expiredCard: return Screen::expiredCardLink;
    case URLType::dashboard: return std::nullopt;
    }
    return std::nullopt;
}

ScreenEvent::ScreenEvent(Screen screen) : params_({{"screen_name", std::string(name(screen))}}) {}

} // namespace app
