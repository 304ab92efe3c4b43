#pragma once

#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/View.h"

namespace app {

struct TerminalsListTableHeaderMetrics {
    static constexpr double topMargin = 8;
    static constexpr double horizontalMargin = 24;
    static constexpr double verticalMargin = 4;
    static constexpr double subtitleLabelHeight = 22;
    static constexpr double bottomMargin = 24;
    static constexpr double airportFontSize = 26;
    static constexpr double cityAndCountryFontSize = 16;
};

// The airport's name in large type, wrapping as far as it needs, over one line of its city and
// country.
class TerminalsListTableHeader final : public ui::View {
public:
    explicit TerminalsListTableHeader(QWidget* parent = nullptr);

    ui::Label& airportLabel();
    ui::Label& cityAndCountryLabel();

    // The height the content needs at `width`.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    void layoutSubviews() override;

private:
    void setupSubviews();

    ui::Label* airportLabel_ = nullptr;
    ui::Label* cityAndCountryLabel_ = nullptr;
};

}  // namespace app
