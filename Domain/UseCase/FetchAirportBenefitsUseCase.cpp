#include "Domain/UseCase/FetchAirportBenefitsUseCase.h"

#include <tuple>

#include "Domain/UseCase/ShownContent.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/Zip.h"

namespace domain {
namespace {

using Context = FetchAirportBenefitsUseCase::Context;
using ContextPtr = std::shared_ptr<const Context>;
using Offers = std::vector<OfferData>;
using Lounges = std::vector<Lounge>;

// Signed out: no offer at all; signed in: every offer of a known category.
Offers shownOffers(const Offers& offers, bool isLoggedIn) {
    return isLoggedIn ? offersOfKnownCategory(offers) : Offers{};
}

// Step T: one element per terminal, in terminal order, once every terminal's lounges and offers
// have arrived, and again whenever a terminal gets a new pair of them.
rx::Observable<std::vector<TerminalBenefits>> terminalsBenefits(const ContextPtr& context,
                                                                const std::vector<Terminal>& terminals,
                                                                bool isLoggedIn) {
    if (terminals.empty()) return rx::Observable<std::vector<TerminalBenefits>>::just({});
    std::vector<rx::Observable<std::tuple<Lounges, Offers>>> pairs;
    pairs.reserve(terminals.size());
    for (const auto& terminal : terminals) {
        auto lounges = context->airportsService->lounges(terminal);
        auto offers = context->offersService->offersDataInTerminal(terminal.code());
        pairs.push_back(rx::zip(std::move(lounges), std::move(offers)));
    }
    return rx::combineLatest(std::move(pairs))
        .map([terminals, isLoggedIn](const std::vector<std::tuple<Lounges, Offers>>& latest) {
            std::vector<TerminalBenefits> benefits;
            benefits.reserve(terminals.size());
            for (std::size_t i = 0; i < terminals.size(); ++i) {
                const auto& [lounges, offers] = latest[i];
                benefits.emplace_back(terminals[i], lounges, shownOffers(offers, isLoggedIn));
            }
            return benefits;
        });
}

rx::Observable<AirportBenefits> airportAndTerminalsBenefits(const ContextPtr& context, const Airport& airport,
                                                            const std::vector<Terminal>& terminals,
                                                            const Lounges& lounges, const Offers& offers,
                                                            bool isLoggedIn) {
    return terminalsBenefits(context, terminals, isLoggedIn)
        .map([airport, lounges, offers](const std::vector<TerminalBenefits>& benefits) {
            std::vector<Terminal> kept;
            for (const auto& terminal : benefits) {
                if (!terminal.lounges().empty() || !terminal.offersData().empty()) kept.push_back(terminal.terminal());
            }
            return AirportBenefits(airport, std::move(kept), lounges, offers);
        });
}

// Step A: the k-th terminals, lounges, offers and sign-in flag of the airport go together.
rx::Observable<AirportBenefits> airportBenefits(const ContextPtr& context, const Airport& airport) {
    auto terminals = context->airportsService->terminals(airport);
    auto lounges = context->airportsService->lounges(airport);
    auto offers = context->offersService->offersDataAtAirport(airport.code());
    auto isLoggedIn = context->authenticationService->isAuthenticated();
    return rx::zip(std::move(terminals), std::move(lounges), std::move(offers), std::move(isLoggedIn))
        .map([](const std::tuple<std::vector<Terminal>, Lounges, Offers, bool>& quadruple) {
            auto [terminals, lounges, offers, isLoggedIn] = quadruple;
            return std::make_tuple(std::move(terminals), std::move(lounges), shownOffers(offers, isLoggedIn),
                                   isLoggedIn);
        })
        .flatMap([context, airport](const std::tuple<std::vector<Terminal>, Lounges, Offers, bool>& quadruple) {
            const auto& [terminals, lounges, offers, isLoggedIn] = quadruple;
            return airportAndTerminalsBenefits(context, airport, terminals, lounges, offers, isLoggedIn);
        });
}

rx::Observable<TerminalBenefits> terminalBenefits(const ContextPtr& context, const Terminal& terminal,
                                                  bool isLoggedIn) {
    using Error = FetchAirportBenefitsUseCase::Error;
    return terminalsBenefits(context, {terminal}, isLoggedIn)
        .flatMap([](const std::vector<TerminalBenefits>& benefits) {
            if (benefits.empty()) {
                return rx::Observable<TerminalBenefits>::error(
                    std::make_exception_ptr(Error(Error::Case::missingTerminalBenefits)));
            }
            return rx::Observable<TerminalBenefits>::just(benefits.front());
        });
}

}  // namespace

FetchAirportBenefitsUseCase::FetchAirportBenefitsUseCase(const Services& services) {
    auto airports = services.provider<AirportsServiceProviderType>()->airportsService();
    auto offers = services.provider<OffersServiceProviderType>()->offersService();
    auto authentication = services.provider<AuthenticationServiceProviderType>()->authenticationService();
    context_ = std::make_shared<const Context>(Context{std::move(airports), std::move(offers), std::move(authentication)});
}

rx::Observable<AirportBenefits> FetchAirportBenefitsUseCase::airportBenefits(const std::string& airportCode) const {
    return context_->airportsService->airport(airportCode)
        .flatMap([context = context_](const Airport& airport) { return domain::airportBenefits(context, airport); });
}

rx::Observable<TerminalBenefits> FetchAirportBenefitsUseCase::terminalBenefits(const std::string& terminalCode) const {
    auto terminal = context_->airportsService->terminal(terminalCode);
    auto isLoggedIn = context_->authenticationService->isAuthenticated();
    return rx::zip(std::move(terminal), std::move(isLoggedIn))
        .flatMap([context = context_](const std::tuple<Terminal, bool>& pair) {
            return domain::terminalBenefits(context, std::get<0>(pair), std::get<1>(pair));
        });
}

}  // namespace domain
