#pragma once

#include "App/UI/VisitHistory/VisitHistorySectionViewModel.h"

#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/View.h"

namespace app {

// The year over a section of the visit history: the year right of the middle, a strip of the
// background along the left edge, and the timeline's year mark standing on the bottom edge. The
// newest year's header is shorter and starts the timeline.
class VisitHistorySectionHeaderView final : public ui::View {
public:
    struct LayoutMetrics {
        static constexpr int titleCenterX = 50;
        static constexpr int titleInsetY = 19;
        static constexpr int yearlineInsetX = 77;
        static constexpr int backgroundWidth = 90;
    };

    static double height(bool isInitialSection) { return isInitialSection ? 36 : 78; }

    // The title is read here, once.
    VisitHistorySectionHeaderView(const ViewHistorySectionHeaderViewModelType& viewModel, bool isInitialSection);

    bool isInitialSection() const { return isInitialSection_; }
    void layoutSubviews() override;

private:
    void setupSubviews();

    bool isInitialSection_;
    ui::View* backgroundView_;
    ui::Label* titleLabel_;
    ui::ImageView* yearlineImageView_;
};

}  // namespace app
