#pragma once

#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/View.h"

namespace app {

// The airport's name in large type (wrapping as far as it needs), the terminal's name, a thin
// divider and the list's heading. The screen writes the texts and gives the header its height.
class OffersListTableHeader final : public ui::View {
public:
    struct LayoutMetrics {
        static constexpr double topMargin = 8;
        static constexpr double bottomMargin = 16;
        static constexpr double horizontalMargin = 24;
        static constexpr double verticalMargin = 4;
        static constexpr double allLoungesVerticalMargin = 32;
        static constexpr double dividerLineHeight = 1;
    };

    explicit OffersListTableHeader(QWidget* parent = nullptr);

    ui::Label& airportLabel();
    ui::Label& terminalLabel();
    ui::View& dividerLineView();
    ui::Label& offersCategoryLabel();

    // The smallest height that holds the texts at `width`.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    void layoutSubviews() override;

private:
    void setupSubviews();

    ui::Label* airportLabel_ = nullptr;
    ui::Label* terminalLabel_ = nullptr;
    ui::View* dividerLineView_ = nullptr;
    ui::Label* offersCategoryLabel_ = nullptr;
};

}  // namespace app
