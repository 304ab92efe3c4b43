#include "App/UI/TerminalsList/TerminalsListTableHeader.h"

#include <QVBoxLayout>

namespace app {

// Places the airport header with no divider and the two given label identifiers, with bottomMargin
// left below it before the first row.
TerminalsListTableHeader::TerminalsListTableHeader()
    : placeView_(new PlaceHeaderView(PlaceHeaderView::Divider::none, {"airportLabel", "cityAndCountryLabel"}))
{
    setBackgroundColor(ui::Color::clear());
    column().setContentsMargins(0, 0, 0, int(TerminalsListTableHeaderMetrics::bottomMargin));
    column().addWidget(placeView_);
}

}  // namespace app
