#include "App/Analytics/ScreenEvent.h"

#include <array>

namespace app {

namespace {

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
static_assert(static_cast<int>(ScreenEvent::Screen::visitedLoungeDetails) == ScreenEvent::screenCount - 1);

} // namespace

std::string_view ScreenEvent::name(Screen screen)
{
    return screenNames.at(static_cast<std::size_t>(screen));
}

ScreenEvent::ScreenEvent(Screen screen) : params_({{"screen_name", std::string(name(screen))}}) {}

} // namespace app
