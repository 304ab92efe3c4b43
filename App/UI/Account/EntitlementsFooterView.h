#pragma once

#include "App/Shared/UI/Views/SelfSizingView.h"
#include "App/UI/Account/EntitlementsFooterViewModel.h"

#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// Under the entitlement cards: a refresh icon with the last-updated line, the charge and
// validity line while there is one, and a fixed note on pending visits.
class EntitlementsFooterView final : public SelfSizingView {
public:
    struct LayoutMetrics {
        static constexpr double topMargin = 24;
        static constexpr double lastUpdatedLabelLeftMargin = 24;
        static constexpr double lastUpdatedImageViewRightMargin = 8;
        static constexpr double lastUpdatedImageViewWidthHeight = 16;
        static constexpr double pendingVisitsTopBottomMargin = 16;
        static constexpr double visitChargeContainerTopMargin = 24;
        static constexpr double bottomMargin = 16;
    };

    // Without a model only the pending note shows.
    explicit EntitlementsFooterView(std::shared_ptr<EntitlementsFooterViewModelType> viewModel);

protected:
    int contentHeight(int width) const override;
    void placeSubviews(int width) override;

private:
    ui::Label& lastUpdatedLabel();
    ui::ImageView& lastUpdatedImageView();
    ui::Label& visitChargeLabel();
    ui::Label& pendingLabel();
    ui::View& visitChargeTextContainer();
    void setupSubviews();
    void setupVisitChargeText(bool show);
    void bindToViewModel();
    int containerHeight(int width) const;
    int labelWidth(int width) const;

    std::shared_ptr<EntitlementsFooterViewModelType> viewModel_;
    ui::Label* lastUpdatedLabel_ = nullptr;
    ui::ImageView* lastUpdatedImageView_ = nullptr;
    ui::Label* visitChargeLabel_ = nullptr;
    ui::Label* pendingLabel_ = nullptr;
    ui::View* visitChargeTextContainer_ = nullptr;
};

}  // namespace app
