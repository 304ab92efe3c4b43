#pragma once

#include "App/UI/OfferDetails/OfferDetailsViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Button.h"

#include <memory>

namespace app {

// The white footer under the offer details, its shadow falling upward, holding the full-width
// redeem button.
class OfferRedeemButton final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double verticalMargin = 12;
        static constexpr double horizontalMargin = 24;
        static constexpr double buttonHeight = 40;
    };

    explicit OfferRedeemButton(std::shared_ptr<OfferFooterViewModelType> viewModel, QWidget* parent = nullptr);

    // Taps run the redeem action; the button is enabled only while the action is.
    void bindToViewModel();

    ui::Button& redeemButton() const { return *redeemButton_; }

    QSize sizeHint() const override;
    void layoutSubviews() override;

private:
    void setupSubviews();

    std::shared_ptr<OfferFooterViewModelType> viewModel_;
    ui::Button* redeemButton_;
};

}  // namespace app
