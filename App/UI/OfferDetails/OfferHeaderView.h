#pragma once

#include "App/UI/OfferDetails/OfferDetailsViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// The offer's title in large type over the outlet's name; both wrap.
class OfferHeaderView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double topContentInset = 24;
        static constexpr double verticalSpacingBetweenContent = 4;
    };

    explicit OfferHeaderView(std::shared_ptr<OfferHeaderViewModelType> viewModel, QWidget* parent = nullptr);

    // Starts showing the view model's texts; called once by the owner.
    void bindToViewModel();

private:
    void setupSubviews();

    std::shared_ptr<OfferHeaderViewModelType> viewModel_;
    ui::Label* offerHeaderTitle_;
    ui::Label* offerHeaderSubtitle_;
};

}  // namespace app
