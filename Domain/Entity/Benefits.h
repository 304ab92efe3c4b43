/*
 * Groups lounges and offers by place for display. TerminalBenefits pairs one Terminal with its
 * lists. AirportBenefits keeps its terminals as a plain list beside the airport-wide lounges and
 * offers, without nesting any per-terminal benefits.
 */
#pragma once

#include <vector>

#include "Domain/Entity/Airport.h"
#include "Domain/Entity/Lounge.h"
#include "Domain/Entity/OfferData.h"
#include "Domain/Entity/Terminal.h"

namespace domain {

// A terminal with its lounges and offers.
class TerminalBenefits {
public:
    // The lists are taken by value, so callers can pass them with std::move.
    TerminalBenefits(Terminal terminal, std::vector<Lounge> lounges, std::vector<OfferData> offersData);

    const Terminal& terminal() const { return terminal_; }
    const std::vector<Lounge>& lounges() const { return lounges_; }
    const std::vector<OfferData>& offersData() const { return offersData_; }

    friend bool operator==(const TerminalBenefits& a, const TerminalBenefits& b);

private:
    Terminal terminal_;
    std::vector<Lounge> lounges_;
    std::vector<OfferData> offersData_;
};

// An airport with its terminals that offer something, its lounges and its offers.
class AirportBenefits {
public:
    AirportBenefits(Airport airport, std::vector<Terminal> terminals, std::vector<Lounge> lounges,
                    std::vector<OfferData> offersData);

    // The references stay valid only while the benefits object lives.
    const Airport& airport() const { return airport_; }
    const std::vector<Terminal>& terminals() const { return terminals_; }
    const std::vector<Lounge>& lounges() const { return lounges_; }
    const std::vector<OfferData>& offersData() const { return offersData_; }

    friend bool operator==(const AirportBenefits& a, const AirportBenefits& b);

private:
    Airport airport_;
    std::vector<Terminal> terminals_;
    std::vector<Lounge> lounges_;
    std::vector<OfferData> offersData_;
};

}  // namespace domain
