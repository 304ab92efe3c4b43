#pragma once

#include "App/Shared/UI/Views/PlaceHeaderView.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersViewModelType.h"

#include "PhoneUI/Views/BoundView.h"

#include <memory>

namespace app {

// The overview's title block: the airport's name, the terminal's name and a divider.
class LoungesAndOffersTitleView final : public ui::BoundView {
public:
    explicit LoungesAndOffersTitleView(std::shared_ptr<LoungesAndOffersTitleViewModelType> viewModel);

    // Shows the two names from now on; called once by the owner.
    void bindViewModel();

private:
    std::shared_ptr<LoungesAndOffersTitleViewModelType> viewModel_;
    PlaceHeaderView* placeView_;
};

}  // namespace app
