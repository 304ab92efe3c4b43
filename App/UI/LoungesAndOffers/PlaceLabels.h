#pragma once

#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/View.h"

// The place block that heads the overview and the lounge list: the airport's name in large
// type, wrapping, over one line of the terminal's name, then a thin divider.
namespace app::PlaceLabels {

struct LayoutMetrics {
    static constexpr double topMargin = 8;
    static constexpr double bottomMargin = 16;
    static constexpr double horizontalMargin = 24;
    static constexpr double verticalMargin = 4;
    static constexpr double subtitleLabelHeight = 22;
    static constexpr double dividerLineHeight = 1;
    static constexpr double airportFontSize = 26;
    static constexpr double terminalFontSize = 16;
};

// Plain text in the airport face; as many lines as the name needs. Identifier "airportLabel".
ui::Label* makeAirportLabel();
// One line, 22 points high even when empty. Identifier "terminalLabel".
ui::Label* makeTerminalLabel();
// A divider line, 1 point high.
ui::View* makeDividerLine();

}  // namespace app::PlaceLabels
