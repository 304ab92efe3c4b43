/*
 * Maps each field state to its underline colour: secondary while edited, error after a failed
 * sign-in, and secondary text for a field at rest or switched off.
 */
#include "App/UI/Login/LoginTextField/LoginTextFieldState.h"

#include "App/Shared/UI/Styles/Colors.h"

namespace app {

const ui::Color& LoginTextFieldState::color() const
{
    switch (value_) {
    case active:
        return UIColor::VT::secondary();
    case error:
        return UIColor::VT::error();
    case inActive:
    case disabled:
        break;
    }
    return UIColor::VT::secondaryText();
}

}  // namespace app
