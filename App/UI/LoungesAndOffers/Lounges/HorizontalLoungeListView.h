#pragma once

#include "App/UI/LoungesAndOffers/LoungesAndOffersViewModelType.h"

#include "PhoneUI/Views/BoundView.h"

#include <memory>

namespace app {

// Holds the overview's lounges carousel, made anew for every lounges section model.
class HorizontalLoungeListView final : public ui::BoundView {
public:
    explicit HorizontalLoungeListView(std::shared_ptr<HorizontalLoungeListViewModelType> viewModel);

    // Shows the lounges carousel from now on; called once by the owner.
    void bindToViewModel();

private:
    // The view in place of what the holder showed; none leaves it empty.
    void setupSubview(ui::View* view = nullptr);

    std::shared_ptr<HorizontalLoungeListViewModelType> viewModel_;
};

}  // namespace app
