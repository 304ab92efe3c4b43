#pragma once

#include "PhoneUI/Views/View.h"

namespace app {

// A one-point divider line, inset by `horizontalMargin` from both sides.
class SeperatorView : public ui::View {
public:
    explicit SeperatorView(double horizontalMargin);

    double horizontalMargin() const { return horizontalMargin_; }
    ui::View& lineView() { return *lineView_; }

    QSize sizeHint() const override;
    void layoutSubviews() override;

private:
    double horizontalMargin_;
    double separatorLineHeight_ = 1;
    ui::View* lineView_;
};

}  // namespace app
