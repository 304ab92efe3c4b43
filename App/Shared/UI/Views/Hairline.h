#pragma once

#include "App/Shared/UI/Styles/Colors.h"

#include "PhoneUI/Views/View.h"

namespace app {

// The account screen's one-point divider, in the divider colour.
inline ui::View* makeHairline()
{
    auto* line = new ui::View;
    line->setBackgroundColor(UIColor::VT::divider());
    return line;
}

}  // namespace app
