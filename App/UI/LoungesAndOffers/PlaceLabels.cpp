/*
 * Factories for the place block's airport label, terminal label and divider line. Each call
 * returns a new view that the caller places in its own layout.
 */
#include "App/UI/LoungesAndOffers/PlaceLabels.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/VTFont.h"

namespace app::PlaceLabels {

ui::Label* makeAirportLabel()
{
    auto* label = new ui::Label;
    label->setBackgroundColor(ui::Color::clear());
    label->setFont(UIFont::vtFont(ProbaPro::bold, LayoutMetrics::airportFontSize));
    label->setTextColor(UIColor::VT::primaryText());
    // Zero lines removes the line limit, so a long airport name wraps instead of being cut.
    label->setNumberOfLines(0);
    label->setAccessibilityIdentifier("airportLabel");
    return label;
}

ui::Label* makeTerminalLabel()
{
    auto* label = new ui::Label;
    label->setBackgroundColor(ui::Color::clear());
    label->setFont(UIFont::vtFont(ProbaPro::regular, LayoutMetrics::terminalFontSize));
    label->setTextColor(UIColor::VT::primaryText());
    // Unlike the airport label, this one has a fixed height, so the block keeps its height when no
    // terminal name is shown.
    label->setFixedHeight(int(LayoutMetrics::subtitleLabelHeight));
    label->setAccessibilityIdentifier("terminalLabel");
    return label;
}

ui::View* makeDividerLine()
{
    auto* line = new ui::View;
    // The divider colour at the twenty alpha level gives a faint line.
    line->setBackgroundColor(UIColor::with(UIColor::VT::dividerLineColor(), UIColor::Alpha::twenty));
    line->setFixedHeight(int(LayoutMetrics::dividerLineHeight));
    return line;
}

}  // namespace app::PlaceLabels
