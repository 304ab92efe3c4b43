#pragma once

#include "App/UI/Login/LoginTextField/LoginTextFieldViewModel.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/TextField.h"

#include <memory>

namespace app {

// One input row of the sign-in form: a small title that stands in for the placeholder while the
// field is edited or holds text, the field, a show/hide button at its right and an underline in
// the colour of the field's state. Everything but the typed text comes from its model.
class LoginTextFieldView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double textFieldFontSize = 16;
        static constexpr double titleLabelHeight = 16;
        static constexpr double textFieldHeight = 22;
        static constexpr double underlineHeight = 1;
        static constexpr double showHideButtonWidthHeight = 40;
        static constexpr double topMargin = 8;
        static constexpr double showHideButtonLeftMargin = 8;
        // Title, gap, field, gap, underline.
        static constexpr double height = titleLabelHeight + topMargin + textFieldHeight + topMargin + underlineHeight;
    };

    LoginTextFieldView();

    const std::shared_ptr<LoginTextFieldViewModelType>& viewModel() const { return viewModel_; }
    // Binds the row to the model at once; assign once.
    void setViewModel(std::shared_ptr<LoginTextFieldViewModelType> viewModel);

    ui::TextField& textField();
    ui::Button& showHideButton();
    ui::Label& titleLabel();
    ui::View& underline();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return int(LayoutMetrics::height); }
    void layoutSubviews() override;

private:
    void setupSubviews();
    void bindToViewModel();
    rx::Observable<OptionalText> currentText();
    // Keeps what the keyboard may learn or show in line with a field that holds a password.
    void updateInputHints();

    std::shared_ptr<LoginTextFieldViewModelType> viewModel_;
    ui::TextField* textField_ = nullptr;
    ui::View* underline_ = nullptr;
    ui::Button* showHideButton_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    // Once the field has hidden its text it stays a password field.
    bool holdsPassword_ = false;
};

}  // namespace app
