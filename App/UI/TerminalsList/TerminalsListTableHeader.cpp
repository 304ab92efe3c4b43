#include "App/UI/TerminalsList/TerminalsListTableHeader.h"

#include <QVBoxLayout>

namespace app {

using HeaderMetrics = TerminalsListTableHeaderMetrics;

TerminalsListTableHeader::TerminalsListTableHeader()
    : placeView_(new PlaceHeaderView(PlaceHeaderView::Divider::none, {"airportLabel", "cityAndCountryLabel"}))
{
    setBackgroundColor(ui::Color::clear());
    column().setContentsMargins(0, 0, 0, int(HeaderMetrics::bottomMargin));
    column().addWidget(placeView_);
}

}  // namespace app
