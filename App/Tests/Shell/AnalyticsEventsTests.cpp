/*
 * Fixes the exact name and parameter map each analytics event class produces, the reported text
 * for every ScreenEvent::Screen value, and how web page URL types map to screens. Events are built
 * through factory lambdas, so each table row yields a fresh event read through the AnalyticsEvent
 * interface that trackers call. Coverage of the screen table is proved by count and uniqueness,
 * not by listing enumerators in code.
 */
#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/ScreenEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace app {
namespace {

// One table row: label names the row in failure output, make builds the event, and name and params
// are the expected results.
struct EventCase {
    const char* label;
    std::function<std::unique_ptr<AnalyticsEvent>()> make;
    std::string name;
    AnalyticsParams params;
};

TEST(AnalyticsEventsTests, EachEventCarriesItsNameAndExactParameters)
{
    // The rows include edge inputs. LoggedInEvent reports its flag as "logged-in" or "logged-out"
    // under the key successful. Empty search and merchant strings pass through as empty values,
    // and the leading space in a lounge name is kept. An unknown offer category still reports
    // "Unknown", and LogoutEvent carries no parameters at all.
    const std::vector<EventCase> cases = {
        {"login ok", [] { return std::make_unique<LoggedInEvent>(true); }, "login", {{"successful", "logged-in"}}},
        {"login failed", [] { return std::make_unique<LoggedInEvent>(false); }, "login", {{"successful", "logged-out"}}},
        {"search", [] { return std::make_unique<SearchEvent>("LHR / London Heathrow / London"); }, "search",
         {{"category", "UI_airport_name"}, {"action", "airportSearch"}, {"label", "LHR / London Heathrow / London"}}},
        {"empty search", [] { return std::make_unique<SearchEvent>(""); }, "search",
         {{"category", "UI_airport_name"}, {"action", "airportSearch"}, {"label", ""}}},
        {"lounge", [] { return std::make_unique<LoungeEvent>(" Sky Lounge", "L1", "Heathrow", "lhr"); }, "lounge_view",
         {{"lounge_name", " Sky Lounge"}, {"lounge_id", "L1"}, {"airport_description", "Heathrow"}, {"airport", "lhr"}}},
        {"generate code", [] { return std::make_unique<GenerateCodeEvent>("Cafe", "10% off", domain::OfferCategory::spa); },
         "generate_code", {{"merchant", "Cafe"}, {"description", "10% off"}, {"offer_category", "Spa"}}},
        {"generate code unknown",
         [] { return std::make_unique<GenerateCodeEvent>("", "", domain::OfferCategory::unknown); }, "generate_code",
         {{"merchant", ""}, {"description", ""}, {"offer_category", "Unknown"}}},
        {"logout", [] { return std::make_unique<LogoutEvent>(); }, "logout", {}},
        {"screen faq", [] { return std::make_unique<ScreenEvent>(ScreenEvent::Screen::faq); }, "screenView",
         {{"screen_name", "FAQs"}}},
        {"screen join", [] { return std::make_unique<ScreenEvent>(ScreenEvent::Screen::join); }, "screenView",
         {{"screen_name", "JOIN ONLINE"}}},
    };
    for (const auto& c : cases) {
        // All rows share the same assertions, so the trace attaches the row label to any failure
        // in this pass.
        SCOPED_TRACE(c.label);
        const auto event = c.make();
        EXPECT_EQ(event->name(), c.name);
        EXPECT_EQ(event->params(), c.params);
    }
}

TEST(AnalyticsEventsTests, ScreenNamesAreTheReportedTexts)
{
    using S = ScreenEvent::Screen;
    const std::vector<std::pair<S, std::string_view>> names = {
        {S::home, "HOME"},
        {S::search, "SEARCH"},
        {S::terminalList, "LIST OF TERMINALS"},
        {S::loungeAndOfferList, "LIST OF LOUNGES AND OFFERS"},
        {S::loungeList, "LIST OF LOUNGES"},
        {S::offerList, "LIST OF OFFERS"},
        {S::loungeDetails, "LOUNGE DETAILS"},
        {S::offerDetails, "OFFER DETAILS"},
        {S::offerCode, "OFFER CODE"},
        {S::dmc, "DIGITAL MEMBERSHIP CARD"},
        {S::addToWallet, "ADD TO APPLE WALLET"},
        {S::expiredDMC, "EXPIRED DMC"},
        {S::expiredDMCLink, "EXPIRED DMC LINK"},
        {S::faq, "FAQs"},
        {S::contactUs, "CONTACT US"},
        {S::signIn, "SIGN IN"},
        {S::account, "ACCOUNT"},
        {S::languageSettings, "LANGUAGE SETTINGS"},
        {S::termsOfUse, "TERMS OF USE"},
        {S::conditionsOfUse, "CONDITIONS OF USE"},
        {S::privacyPolicy, "PRIVACY POLICY"},
        {S::forgotLoginDetials, "FORGOT LOGIN DETAILS"},
        {S::register_, "REGISTER"},
        {S::join, "JOIN ONLINE"},
        {S::profileDetails, "PROFILE DETAILS"},
        {S::expiredCard, "EXPIRED CREDIT CARD"},
        {S::expiredCardLink, "EXPIRED CREDIT CARD LINK"},
        {S::visitHistoryList, "VISIT HISTORY"},
        {S::visitedLoungeDetails, "VISITED LOUNGE DETAILS"},
    };
    // The table must have exactly screenCount rows, so a screen added to the enum without a row
    // here fails.
    ASSERT_EQ(names.size(), std::size_t(ScreenEvent::screenCount));
    std::set<S> seen;
    for (const auto& [screen, name] : names) {
        EXPECT_EQ(ScreenEvent::name(screen), name);
        seen.insert(screen);
    }
    // Equal sizes prove that no screen is listed twice. Together with the count check, this means
    // every screen is covered.
    EXPECT_EQ(seen.size(), names.size());
}

TEST(AnalyticsEventsTests, WebPagesReportTheirScreenOrNone)
{
    using domain::URLType;
    using S = ScreenEvent::Screen;
    // Some pages map to a differently named screen: the expiredDMC and expiredCard URLs report the
    // Link screens. The dashboard has no screen and gives nullopt.
    const std::vector<std::pair<URLType, std::optional<S>>> cases = {
        {URLType::privacyPolicy, S::privacyPolicy},   {URLType::termsOfUse, S::termsOfUse},
        {URLType::conditionOfUse, S::conditionsOfUse}, {URLType::join, S::join},
        {URLType::register_, S::register_},           {URLType::forgotLoginDetials, S::forgotLoginDetials},
        {URLType::expiredDMC, S::expiredDMCLink},     {URLType::expiredCard, S::expiredCardLink},
        {URLType::dashboard, std::nullopt},
    };
    for (const auto& [urlType, screen] : cases) {
        // The trace takes the enum as its integer value.
        SCOPED_TRACE(static_cast<int>(urlType));
        EXPECT_EQ(ScreenEvent::screenWith(urlType), screen);
    }
    // Chains the two lookups, so the expiredCard URL reports the text of its Link screen.
    EXPECT_EQ(ScreenEvent::name(*ScreenEvent::screenWith(URLType::expiredCard)), "EXPIRED CREDIT CARD LINK");
}

} // namespace
} // namespace app
