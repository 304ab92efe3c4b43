/*
 * Builds the table header: the place view with its divider below, an "all lounges" heading added
 * to it, and a bottom margin. The header then keeps the heading's text in step with the lounge
 * count.
 */
#include "App/UI/LoungesList/LoungesListTableHeader.h"

#include "App/Shared/Extensions/CountedTitle.h"

#include "PhoneUI/Reactive/Weakly.h"

#include <QVBoxLayout>

namespace app {

LoungesListTableHeader::LoungesListTableHeader(std::shared_ptr<LoungesListTableHeaderViewModelType> viewModel)
    : viewModel_(std::move(viewModel)),
      placeView_(new PlaceHeaderView(PlaceHeaderView::Divider::below)),
      allLoungesLabel_(&placeView_->addHeading("allLoungesLabel"))
{
    setBackgroundColor(ui::Color::clear());
    allLoungesLabel_->setFixedHeight(int(LoungesListTableHeaderMetrics::allLoungesLabelHeight));
    column().setContentsMargins(0, 0, 0, int(LoungesListTableHeaderMetrics::bottomMargin));
    column().addWidget(placeView_);
    // The heading is localised anew for every count, applied where the count is delivered.
    viewModel_->loungesCount()
        .subscribe(ui::weakly(allLoungesLabel_,
                              [](ui::Label& label, std::size_t count) {
                                  // Every new count builds fresh text from the same key, so the
                                  // heading always shows the latest number.
                                  label.setText(countedTitle("AllLoungesSectionHeaderLabel", count));
                              }))
        .disposed(disposeBag_);
}

}  // namespace app
