#include "App/UI/LoungeDetails/LoungeOpeningHoursView/LoungeOpeningHoursView.h"

namespace app {

LoungeOpeningHoursView::LoungeOpeningHoursView(std::shared_ptr<LoungeOpeningHoursViewModelType> viewModel)
    : LoungeTextSectionView({"loungeDetails.openHours", "loungeOpeningHoursTitle", "loungeOpeningHoursContent",
                             LoungeTextSection::LayoutMetrics::openingHoursTitleTopInset}),
      viewModel_(std::move(viewModel))
{
}

void LoungeOpeningHoursView::bindToViewModel() { bindContent(viewModel_->openingHoursDescription()); }

}  // namespace app
