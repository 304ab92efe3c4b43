#pragma once

#include "App/UI/VisitHistory/VisitHistoryHeaderViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <functional>
#include <memory>

namespace app {

// Heads the visit history: a one-line title over a tinted, bordered box with a centred note of
// any length. Its height follows its texts at the width it is given.
class VisitHistoryHeaderView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr int verticalMargin = 8;
        static constexpr int horizontalMargin = 24;
        static constexpr int separation = 24;
        static constexpr int noteVerticalMargin = 16;
    };

    explicit VisitHistoryHeaderView(std::shared_ptr<VisitHistoryHeaderViewModelType> viewModel);

    // Told after either text changed, so that the owner can give the header its new height.
    void setContentDidChange(std::function<void()> contentDidChange) { contentDidChange_ = std::move(contentDidChange); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

private:
    void setupSubviews();
    void bindToViewModel();
    void show(ui::Label& label, const std::optional<ui::AttributedString>& text);

    std::shared_ptr<VisitHistoryHeaderViewModelType> viewModel_;
    std::function<void()> contentDidChange_;
    ui::Label* titleLabel_;
    ui::View* noteView_;
    ui::Label* noteLabel_;
};

}  // namespace app
