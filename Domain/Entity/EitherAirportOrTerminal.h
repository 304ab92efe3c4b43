#pragma once

#include <variant>

#include "Domain/Entity/Airport.h"
#include "Domain/Entity/Terminal.h"

namespace domain {

// The place a screen is about: a whole airport or one terminal of an airport.
class EitherAirportOrTerminal {
public:
    enum class Case { airport, terminal };

    static EitherAirportOrTerminal airport(Airport airport) { return EitherAirportOrTerminal(std::move(airport)); }
    static EitherAirportOrTerminal terminal(Terminal terminal) { return EitherAirportOrTerminal(std::move(terminal)); }

    Case placeCase() const { return static_cast<Case>(value_.index()); }
    // The payload of the matching case; null for the other case.
    const Airport* asAirport() const { return std::get_if<Airport>(&value_); }
    const Terminal* asTerminal() const { return std::get_if<Terminal>(&value_); }

    // Same case and equal payloads; an airport never equals a terminal.
    friend bool operator==(const EitherAirportOrTerminal& a, const EitherAirportOrTerminal& b) {
        return a.value_ == b.value_;
    }

private:
    explicit EitherAirportOrTerminal(std::variant<Airport, Terminal> value) : value_(std::move(value)) {}

    std::variant<Airport, Terminal> value_;
};

}  // namespace domain
