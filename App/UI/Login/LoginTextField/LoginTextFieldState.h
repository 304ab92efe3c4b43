#pragma once

#include "PhoneUI/Graphics/Color.h"

#include <cstdint>

namespace app {

// Where one sign-in field stands: edited, at rest, switched off during a sign-in, or marked
// after a failed one.
class LoginTextFieldState {
public:
    enum Value : std::uint8_t { active, inActive, disabled, error };

    constexpr LoginTextFieldState(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // The underline's colour; a switched-off field looks like one at rest.
    const ui::Color& color() const;

private:
    Value value_;
};

}  // namespace app
