#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/SceneError.h"

#include "Rx/Subjects/BehaviorSubject.h"

#include <string>
#include <vector>

namespace app::testing {

inline std::string describe(const domain::EitherAirportOrTerminal& place)
{
    if (const auto* airport = place.asAirport())
        return "airport " + airport->code();
    return "terminal " + place.asTerminal()->code();
}

// The scene as one line: its case and what it carries.
inline std::string describe(const Scene& scene)
{
    if (const auto* s = scene.as<Scene::TerminalsList>())
        return "terminalsList " + s->airport.code();
    if (const auto* s = scene.as<Scene::LoungesAndOffers>())
        return "loungesAndOffers " + describe(s->teriminalOrAirport);
    if (const auto* s = scene.as<Scene::LoungesList>())
        return "loungesList " + describe(s->terminalOrAirport);
    if (const auto* s = scene.as<Scene::OffersList>())
        return "offersList " + describe(s->terminalOrAirport) + " " + std::string(s->category.rawValue());
    if (const auto* s = scene.as<Scene::LoungeDetails>())
        return "loungeDetails " + s->lounge.code();
    if (const auto* s = scene.as<Scene::OfferDetails>())
        return "offerDetails " + s->outletOffer.offerId();
    if (const auto* s = scene.as<Scene::Login>())
        return s->isSessionExpired ? "login expired" : "login";
    if (scene.as<Scene::Search>())
        return "search";
    if (const auto* s = scene.as<Scene::Error>()) {
        try {
            std::rethrow_exception(s->error);
        } catch (const SceneError& error) {
            return std::string("error ") + error.what() + (s->isFatal ? " fatal" : "");
        } catch (...) {
        }
    }
    return "other";
}

// An application navigator that records each scene it is asked for.
struct SceneRecorder final : AppNavigatorType {
    std::vector<std::string> scenes;
    rx::BehaviorSubject<Tab> selected{Tab::home};

    rx::Observable<Tab> currentlySelectedTab() const override { return selected.asObservable(); }
    void popTabsToRoot(const std::vector<Tab>&) override {}
    void navigate(const Scene& to) override { scenes.push_back(describe(to)); }
};

}  // namespace app::testing
