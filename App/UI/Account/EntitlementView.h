#pragma once

#include "App/Shared/UI/Styles/TextType.h"
#include "App/Shared/UI/Views/SelfSizingView.h"
#include "App/UI/Account/EntitlementViewModel.h"

#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// One entitlement card: its title, the remaining count in an outlined circle (or the infinity
// sign), the caption, an optional guest-visits line, and the used and pending columns on a
// divider along the bottom.
class EntitlementView final : public SelfSizingView {
public:
    struct LayoutMetrics {
        static constexpr double topMargin = 32;
        static constexpr double circleRadius = 40;
        static constexpr double circleBorderWidth = 1;
        static constexpr double circleTopMargin = 16;
        static constexpr double circleWidthHeight = 80;
        static constexpr double infinityWidth = 35.7;
        static constexpr double infinityHeight = 16;
        static constexpr double remainingLabelTopMargin = 8;
        static constexpr double dividerLineHeight = 1;
        static constexpr double usedLabelDivider = 2;
        static constexpr double pendingLabelMultiplier = 1.5;
        static constexpr double usedPendingLabelsBottomMargin = 32;
        static constexpr double usedPendingValueLabelsBottomMargins = 8;
        static constexpr double guestVisitsLabelTopMargin = 16;
        static constexpr double guestVisitsLabelBottomMargin = 122;
        static constexpr double widthMultiplier = 0.5;
    };

    explicit EntitlementView(std::shared_ptr<EntitlementViewModelType> viewModel);

protected:
    int contentHeight(int width) const override;
    void placeSubviews(int width) override;

private:
    ui::Label& titleLabel();
    ui::ImageView& infinityImageView();
    ui::View& circle();
    ui::Label& remainingLabel();
    ui::Label& usedLabel();
    ui::Label& pendingLabel();
    ui::Label& remainingValueLabel();
    ui::Label& usedValueLabel();
    ui::Label& pendingValueLabel();
    ui::Label& guestVisitsLabel();
    ui::View& dividerLine();
    // Each text styled into the label, which the card then makes room for.
    void bindText(const rx::Observable<std::optional<std::string>>& texts, ui::Label& label, TextType type,
                  const ui::Color& colour);
    void setupTopSubviews();
    void setupBottomSubviews();
    void bindToViewModel();
    int guestVisitsTop(int width) const;

    std::shared_ptr<EntitlementViewModelType> viewModel_;
    ui::Label* titleLabel_ = nullptr;
    ui::ImageView* infinityImageView_ = nullptr;
    ui::View* circle_ = nullptr;
    ui::Label* remainingLabel_ = nullptr;
    ui::Label* usedLabel_ = nullptr;
    ui::Label* pendingLabel_ = nullptr;
    ui::Label* remainingValueLabel_ = nullptr;
    ui::Label* usedValueLabel_ = nullptr;
    ui::Label* pendingValueLabel_ = nullptr;
    // The gap above the guest-visits line: 16 while it has text, else 0.
    double guestVisitsLabelTopConstraint_ = 0;
    ui::Label* guestVisitsLabel_ = nullptr;
    ui::View* dividerLine_ = nullptr;
};

}  // namespace app
