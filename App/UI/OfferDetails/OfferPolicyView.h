#pragma once

#include "App/Shared/UI/Views/MultipleBulletedLabel.h"
#include "App/UI/OfferDetails/OfferDetailsViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// The offer's policies: an upper-case title that follows the language, above one bulleted row
// per policy.
class OfferPolicyView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double topContentInset = 32;
        static constexpr double verticalSpacingBetweenContent = 16;
    };

    explicit OfferPolicyView(std::shared_ptr<OfferPolicyViewModelType> viewModel, QWidget* parent = nullptr);

    // Starts showing the policies; called once by the owner.
    void bindToViewModel();

    ui::Label& titleLabel() const { return *titleLabel_; }

private:
    void setupSubviews();
    void bindTitle();

    std::shared_ptr<OfferPolicyViewModelType> viewModel_;
    ui::Label* titleLabel_;
    MultipleBulletedLabel* bulletedLabel_;
};

}  // namespace app
