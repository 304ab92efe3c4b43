#pragma once

#include "App/Shared/UI/Styles/Colors.h"

#include "PhoneUI/Views/View.h"

namespace app {

// A one-point divider between rows, in the divider colour.
inline ui::View* makeHairline()
{
    auto* line = new ui::View;
    line->setBackgroundColor(UIColor::VT::divider());
    return line;
}

}  // namespace app
