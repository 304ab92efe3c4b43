/*
 * Builds the offers list's table header: a place header view with a divider below it, plus a
 * heading added to it that is kept as the category label.
 */
#include "App/UI/OffersList/OffersListTableHeader.h"

#include <QVBoxLayout>

namespace app {

OffersListTableHeader::OffersListTableHeader()
    : placeView_(new PlaceHeaderView(PlaceHeaderView::Divider::below,
                                     {"offersListTableHeaderAirportLabel", "offersListTableHeaderTerminalLabel"},
                                     PlaceHeaderView::Subtitle::collapsesWhenEmpty)),
      offersCategoryLabel_(&placeView_->addHeading("offersListTableHeaderAllLoungesLabel"))
{
    setBackgroundColor(ui::Color::clear());
    // Only the bottom margin is set, which leaves 16 points under the heading.
    column().setContentsMargins(0, 0, 0, int(LayoutMetrics::bottomMargin));
    column().addWidget(placeView_);
}

}  // namespace app
