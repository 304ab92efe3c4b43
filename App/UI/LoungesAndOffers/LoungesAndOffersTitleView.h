#pragma once

#include "App/UI/LoungesAndOffers/LoungesAndOffersViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// The overview's title block: the airport's name, the terminal's name and a divider.
class LoungesAndOffersTitleView final : public ui::BoundView {
public:
    explicit LoungesAndOffersTitleView(std::shared_ptr<LoungesAndOffersTitleViewModelType> viewModel);

    // Shows the two names from now on; called once by the owner.
    void bindViewModel();

    ui::Label& airportLabel();
    ui::Label& terminalLabel();

private:
    ui::View& dividerLineView();
    void setupSubviews();

    std::shared_ptr<LoungesAndOffersTitleViewModelType> viewModel_;
    ui::Label* airportLabel_ = nullptr;
    ui::Label* terminalLabel_ = nullptr;
    ui::View* dividerLineView_ = nullptr;
};

}  // namespace app
