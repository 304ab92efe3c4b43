#pragma once

#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/StackView.h"

namespace app {

// One prompt of the sign-in footer: a centred text with a link button under it.
class LoginFooterItemView final : public ui::StackView {
public:
    struct LayoutMetrics {
        static constexpr double stackViewSpacing = 4;
    };

    LoginFooterItemView();

    ui::Label& label() { return *label_; }
    ui::Button& button() { return *button_; }

private:
    ui::Label* label_;
    ui::Button* button_;
};

}  // namespace app
