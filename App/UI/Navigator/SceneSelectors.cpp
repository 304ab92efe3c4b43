// The airport and terminal scene selectors: pure rules over the benefits of a place.
#include "App/UI/Navigator/SceneSelectors.h"

#include "App/UI/Navigator/SceneError.h"

#include "Rx/Operators/CatchError.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/Take.h"

#include <set>

namespace app {

namespace {

using domain::AirportBenefits;
using domain::TerminalBenefits;

// No rule fits: an alert, not a failure of the stream.
Scene unavailableScene()
{
    // The error holds SceneError(unavailable) and is not fatal, so describe prints it without
    // fatal.
    return Scene::error(std::make_exception_ptr(SceneError(SceneError::Case::unavailable)), false);
}

// The rules that need a first element look it up, so an empty list can never be indexed.
Scene offersListScene(const domain::EitherAirportOrTerminal& place, const std::vector<domain::OfferData>& offersData)
{
    // The list opens at the first offer's category: offers in category A, then B, give a list of
    // A.
    return offersData.empty() ? unavailableScene() : Scene::offersList(place, offersData.front().offer().category());
}

Scene loungeDetailsScene(const std::vector<domain::Lounge>& lounges)
{
    return lounges.empty() ? unavailableScene() : Scene::loungeDetails(lounges.front());
}

Scene offerDetailsScene(const std::vector<domain::OfferData>& offersData)
{
    return offersData.empty() ? unavailableScene() : Scene::offerDetails(offersData.front().outletOffer());
}

namespace airport {

std::size_t terminalCount(const AirportBenefits& benefits) { return benefits.terminals().size(); }
std::size_t loungeCount(const AirportBenefits& benefits) { return benefits.lounges().size(); }
std::size_t offerCount(const AirportBenefits& benefits) { return benefits.offersData().size(); }

// Two or more terminals always win, because sceneFor checks this first; lounges and offers are
// then ignored, and every later rule requires at most one terminal.
bool areConditionsMetForTerminalList(const AirportBenefits& with) { return terminalCount(with) > 1; }

bool areConditionsMetForLoungesAndOffers(const AirportBenefits& with)
{
    // Counts distinct categories only: three offers all in one category give a set of size 1.
    std::set<domain::OfferCategory::Case> categories;
    for (const auto& offerData : with.offersData())
        categories.insert(offerData.offer().category());
    // Example: one terminal, no lounges and two offers in different categories meet this rule,
    // while two offers in one category fall through to the offers list.
    return terminalCount(with) <= 1 && ((loungeCount(with) >= 1 && offerCount(with) >= 1) || categories.size() > 1);
}

bool areConditionsMetForLoungesList(const AirportBenefits& with)
{
    return terminalCount(with) <= 1 && loungeCount(with) > 1 && offerCount(with) == 0;
}

bool areConditionsMetForOffersList(const AirportBenefits& with)
{
    return terminalCount(with) <= 1 && loungeCount(with) == 0 && offerCount(with) > 1;
}

// No check on offers: sceneFor tries this only after the lounges-and-offers rule has failed, so
// one lounge here means no offers.
bool areConditionsMetForLoungeDetail(const AirportBenefits& with)
{
    return terminalCount(with) <= 1 && loungeCount(with) == 1;
}

// Likewise, this is reached after the lounge rules, so a single offer here comes with no lounges.
bool areConditionsMetForOfferDetail(const AirportBenefits& with)
{
    return terminalCount(with) <= 1 && offerCount(with) == 1;
}

// The airport's only terminal with benefits when it has one, else the airport.
domain::EitherAirportOrTerminal airportOrTerminal(const AirportBenefits& benefits)
{
    // sceneFor calls this only after the terminal-list rule has failed, so there is at most one
    // terminal to take.
    if (!benefits.terminals().empty())
        return domain::EitherAirportOrTerminal::terminal(benefits.terminals().front());
    return domain::EitherAirportOrTerminal::airport(benefits.airport());
}

// The rules overlap and the first match wins. Example: one terminal, one lounge and no offers give
// lounge details of that lounge; no terminals, lounges or offers give the unavailable alert.
Scene sceneFor(const AirportBenefits& benefits)
{
    if (areConditionsMetForTerminalList(benefits))
        return Scene::terminalsList(benefits.airport());
    if (areConditionsMetForLoungesAndOffers(benefits))
        return Scene::loungesAndOffers(airportOrTerminal(benefits));
    if (areConditionsMetForLoungesList(benefits))
        return Scene::loungesList(airportOrTerminal(benefits));
    if (areConditionsMetForOffersList(benefits))
        return offersListScene(airportOrTerminal(benefits), benefits.offersData());
    if (areConditionsMetForLoungeDetail(benefits))
        return loungeDetailsScene(benefits.lounges());
    if (areConditionsMetForOfferDetail(benefits))
        return offerDetailsScene(benefits.offersData());
    return unavailableScene();
}

}  // namespace airport

namespace terminal {

std::size_t loungeCount(const TerminalBenefits& benefits) { return benefits.lounges().size(); }
std::size_t offerCount(const TerminalBenefits& benefits) { return benefits.offersData().size(); }

// The five terminal rules exclude one another, so their order in sceneFor does not change the
// result; only no lounges and no offers reach the unavailable alert.
bool areConditionsMetForLoungesAndOffers(const TerminalBenefits& with)
{
    return loungeCount(with) >= 1 && offerCount(with) >= 1;
}

bool areConditionsMetForLoungesList(const TerminalBenefits& with)
{
    return loungeCount(with) > 1 && offerCount(with) == 0;
}

bool areConditionsMetForOffersList(const TerminalBenefits& with)
{
    return loungeCount(with) == 0 && offerCount(with) > 1;
}

bool areConditionsMetForLoungeDetail(const TerminalBenefits& with)
{
    return loungeCount(with) == 1 && offerCount(with) == 0;
}

bool areConditionsMetForOfferDetail(const TerminalBenefits& with)
{
    return loungeCount(with) == 0 && offerCount(with) == 1;
}

// No rule on offer categories here: offers of several categories lead to the first one's list.
Scene sceneFor(const TerminalBenefits& benefits)
{
    // The terminal is the place of both list scenes; the detail scenes carry the lounge or the
    // offer instead.
    const auto place = domain::EitherAirportOrTerminal::terminal(benefits.terminal());
    if (areConditionsMetForLoungesAndOffers(benefits))
        return Scene::loungesAndOffers(place);
    if (areConditionsMetForLoungesList(benefits))
        return Scene::loungesList(place);
    if (areConditionsMetForOffersList(benefits))
        return offersListScene(place, benefits.offersData());
    if (areConditionsMetForLoungeDetail(benefits))
        return loungeDetailsScene(benefits.lounges());
    if (areConditionsMetForOfferDetail(benefits))
        return offerDetailsScene(benefits.offersData());
    return unavailableScene();
}

}  // namespace terminal

}  // namespace

rx::Observable<Scene> AirportSceneSelectorType::destinationScene(
    const std::string& with, const domain::FetchAirportBenefitsUseCase::Services& services) const
{
    // Each call builds a new use case from the services.
    return destinationScene(with, std::make_shared<domain::FetchAirportBenefitsUseCase>(services));
}

rx::Observable<Scene> AirportSceneSelectorType::destinationScene(
    const std::string& with, std::shared_ptr<domain::FetchAirportBenefitsUseCaseType> useCase)
{
    // The stream keeps the use case for as long as it is held.
    return useCase->airportBenefits(with).map(
        [useCase](const AirportBenefits& benefits) { return airport::sceneFor(benefits); });
}

rx::Observable<Scene> TerminalSceneSelectorType::destinationScene(
    const std::string& with, const domain::FetchAirportBenefitsUseCase::Services& services) const
{
    return destinationScene(with, std::make_shared<domain::FetchAirportBenefitsUseCase>(services));
}

rx::Observable<Scene> TerminalSceneSelectorType::destinationScene(
    const std::string& with, std::shared_ptr<domain::FetchAirportBenefitsUseCaseType> useCase)
{
    // As in the airport version, the lambda holds the use case, so the use case lives as long as
    // the stream.
    return useCase->terminalBenefits(with).map(
        [useCase](const TerminalBenefits& benefits) { return terminal::sceneFor(benefits); });
}

// take(1) completes after the first scene, so benefits values delivered later lead to no further
// navigation.
void navigateToFirstScene(rx::Observable<Scene> scenes, std::weak_ptr<const void> owner,
                          std::weak_ptr<AppNavigatorType> appNavigator, rx::DisposeBag& bag)
{
    // A place whose benefits cannot be read leads to the error alert, as one that has none does.
    scenes.take(1)
        .catchError([](std::exception_ptr error) { return rx::Observable<Scene>::just(Scene::error(error, false)); })
        .subscribe([owner = std::move(owner), appNavigator = std::move(appNavigator)](const Scene& scene) {
            // The subscription holds the owner and the navigator only weakly and keeps neither
            // alive; when either is gone, the scene is dropped.
            auto navigator = appNavigator.lock();
            if (!owner.expired() && navigator)
                navigator->navigate(scene);
        })
        .disposed(bag);
}

}  // namespace app
