#pragma once

#include "App/UI/VisitHistory/VisitHistoryHeaderViewModelType.h"

#include "PhoneUI/Lists/TableHeaderView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// Heads the visit history: a one-line title over a tinted, bordered box with a centred note of
// any length. Its height follows its texts at the table's width.
class VisitHistoryHeaderView final : public ui::TableHeaderView {
public:
    struct LayoutMetrics {
        static constexpr int verticalMargin = 8;
        static constexpr int horizontalMargin = 24;
        static constexpr int separation = 24;
        static constexpr int noteVerticalMargin = 16;
    };

    explicit VisitHistoryHeaderView(std::shared_ptr<VisitHistoryHeaderViewModelType> viewModel);

private:
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<VisitHistoryHeaderViewModelType> viewModel_;
    ui::Label* titleLabel_;
    ui::View* noteView_;
    ui::Label* noteLabel_;
};

}  // namespace app
