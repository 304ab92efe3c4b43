/*
 * Renders scenes and places as short one-line strings. describe(Scene) visits the variant with one
 * compile-time branch per case, and each branch names the case and the identifier of its data.
 * Places, which several cases hold, go through describe(place). Error scenes go through
 * describeError, which rethrows the stored exception to read its message. A case left without a
 * branch reaches the static_assert and fails the build.
 */
#include "App/UI/Navigator/SceneDescription.h"

#include "App/UI/Navigator/SceneError.h"

#include <type_traits>

namespace app {

// The airport is checked first; an airport whose code is X gives airport X.
std::string describe(const domain::EitherAirportOrTerminal& place)
{
    if (const auto* airport = place.asAirport())
        return "airport " + airport->code();
    if (const auto* terminal = place.asTerminal())
        return "terminal " + terminal->code();
    // Reached when the value holds neither an airport nor a terminal.
    return "place";
}

namespace {

std::string describeError(const Scene::Error& scene)
{
    // what stays unknown when the pointer is null or the exception is not a SceneError; catch(...)
    // keeps other exception types from escaping.
    std::string what = "unknown";
    try {
        if (scene.error)
            std::rethrow_exception(scene.error);
    } catch (const SceneError& error) {
        what = error.what();
    } catch (...) {
    }
    // Example: a fatal scene holding SceneError(unavailable) gives error, then that case's what()
    // text, then fatal.
    return "error " + what + (scene.isFatal ? " fatal" : "");
}

}  // namespace

std::string describe(const Scene& scene)
{
    // The declared std::string return type gives the string literals and the concatenations one
    // common type.
    return std::visit(
        [](const auto& s) -> std::string {
            using S = std::decay_t<decltype(s)>;
            // decay_t strips the const reference, so S is the case type itself.
            if constexpr (std::is_same_v<S, Scene::Error>)
                return describeError(s);
            else if constexpr (std::is_same_v<S, Scene::TerminalsList>)
                return "terminalsList " + s.airport.code();
            else if constexpr (std::is_same_v<S, Scene::LoungesAndOffers>)
                return "loungesAndOffers " + describe(s.teriminalOrAirport);
            else if constexpr (std::is_same_v<S, Scene::LoungeDetails>)
                return "loungeDetails " + s.lounge.code();
            else if constexpr (std::is_same_v<S, Scene::LoungesList>)
                return "loungesList " + describe(s.terminalOrAirport);
            else if constexpr (std::is_same_v<S, Scene::OfferCode>)
                return "offerCode " + s.offer.offerId();
            else if constexpr (std::is_same_v<S, Scene::OfferDetails>)
                return "offerDetails " + s.outletOffer.offerId();
            else if constexpr (std::is_same_v<S, Scene::OffersList>)
                return "offersList " + describe(s.terminalOrAirport) + " " + std::string(s.category.rawValue());
            else if constexpr (std::is_same_v<S, Scene::Login>)
                return s.isSessionExpired ? "login expired" : "login";
            else if constexpr (std::is_same_v<S, Scene::WebView>)
                return "webView " + s.configs.url.absoluteString();
            else if constexpr (std::is_same_v<S, Scene::DMC>)
                return s.modally ? "dmc modally" : "dmc";
            else if constexpr (std::is_same_v<S, Scene::VisitDetails>)
                return "visitDetails " + s.visitHistoryItem.visit().visitReference();
            else if constexpr (std::is_same_v<S, Scene::AddMembershipPass>)
                return "addMembershipPass";
            else if constexpr (std::is_same_v<S, Scene::FAQCategories>)
                return "faqCategories " + s.category.code();
            else if constexpr (std::is_same_v<S, Scene::Diagnostics>)
                return "diagnostics";
            else if constexpr (std::is_same_v<S, Scene::InitialDataSyncError>)
                return "initialDataSyncError";
            else if constexpr (std::is_same_v<S, Scene::Search>)
                return "search";
            else if constexpr (std::is_same_v<S, Scene::LanguageSettings>)
                return "languageSettings";
            else if constexpr (std::is_same_v<S, Scene::VisitHistory>)
                return "visitHistory";
            else if constexpr (std::is_same_v<S, Scene::ProfileDetails>)
                return "profileDetails";
            else
                static_assert(sizeof(S) == 0, "every scene has its description");
        },
        scene.value());
}

}  // namespace app
