/*
 * Maps each sign-in field state to a fixed name, so expectations and failure messages read as
 * words; any value outside the four cases gives "?".
 */
#pragma once

#include "App/UI/Login/LoginTextField/LoginTextFieldState.h"

#include <string>

namespace app::testing {

inline std::string stateName(LoginTextFieldState state)
{
    switch (state) {
    case LoginTextFieldState::active:
        return "active";
    case LoginTextFieldState::inActive:
        return "inActive";
    case LoginTextFieldState::disabled:
        return "disabled";
    case LoginTextFieldState::error:
        return "error";
    }
    return "?";
}

}  // namespace app::testing
