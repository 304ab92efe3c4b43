/*
 * Location section: gives TextSectionView its heading key and accessibility identifiers, and binds
 * the model's location text in bindToViewModel.
 */
#include "App/UI/LoungeDetails/LoungeLocationView/LoungeLocationView.h"

#include "Rx/Subjects/Variable.h"

namespace app {

LoungeLocationView::LoungeLocationView(std::shared_ptr<LoungeLocationViewModelType> viewModel)
    : TextSectionView({"loungeDetails.location", "loungeLocationTitle", "loungeLocationContent"}),
      viewModel_(std::move(viewModel))
{
}

void LoungeLocationView::bindToViewModel()
{
    bindText(viewModel_->locationDescription().asObservable());
}

}  // namespace app
