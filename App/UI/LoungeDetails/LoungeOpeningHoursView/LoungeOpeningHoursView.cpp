/*
 * Opening-hours section: like the location section, but passes a 44-point heading inset to
 * TextSectionView and binds the model's opening-hours text in bindToViewModel.
 */
#include "App/UI/LoungeDetails/LoungeOpeningHoursView/LoungeOpeningHoursView.h"

#include "Rx/Subjects/Variable.h"

namespace app {

LoungeOpeningHoursView::LoungeOpeningHoursView(std::shared_ptr<LoungeOpeningHoursViewModelType> viewModel)
    : TextSectionView({"loungeDetails.openHours", "loungeOpeningHoursTitle", "loungeOpeningHoursContent",
                       LayoutMetrics::titleTopInset}),
      viewModel_(std::move(viewModel))
{
}

void LoungeOpeningHoursView::bindToViewModel()
{
    bindText(viewModel_->openingHoursDescription().asObservable());
}

}  // namespace app
