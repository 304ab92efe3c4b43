#pragma once

#include "App/Shared/UI/Styles/Colors.h"

#include "PhoneUI/Views/View.h"

namespace app {

// The account screen's one-point divider: the divider colour at alpha 0.2.
inline ui::View* makeHairline()
{
    auto* line = new ui::View;
    line->setBackgroundColor(UIColor::with(UIColor::VT::dividerLineColor(), UIColor::Alpha::twenty));
    return line;
}

}  // namespace app
