#pragma once

#include "App/UI/LoungesAndOffers/LoungesAndOffersViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/StackView.h"

#include <memory>
#include <vector>

namespace app {

// Holds one carousel per offer category, in the model's order, without dividers between them.
class OffersCategoriesView final : public ui::BoundView {
public:
    explicit OffersCategoriesView(std::shared_ptr<OffersCategoriesViewModelType> viewModel);

    // Shows the offer carousels from now on; called once by the owner.
    void bindToViewModel();

private:
    ui::StackView& stackView();
    // Exactly these views in the stack, in this order.
    void setupSubviews(const std::vector<ui::View*>& views = {});

    std::shared_ptr<OffersCategoriesViewModelType> viewModel_;
    ui::StackView* stackView_ = nullptr;
};

}  // namespace app
