#include "App/UI/LoungeDetails/LoungeLocationView/LoungeLocationView.h"

namespace app {

LoungeLocationView::LoungeLocationView(std::shared_ptr<LoungeLocationViewModelType> viewModel)
    : LoungeTextSectionView({"loungeDetails.location", "loungeLocationTitle", "loungeLocationContent",
                             LoungeTextSection::LayoutMetrics::titleTopInset}),
      viewModel_(std::move(viewModel))
{
}

void LoungeLocationView::bindToViewModel() { bindContent(viewModel_->locationDescription()); }

}  // namespace app
