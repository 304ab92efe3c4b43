#pragma once

#include "App/Shared/UI/Views/BorderedMessageView.h"
#include "App/UI/Login/LoginFooterView.h"
#include "App/UI/Login/LoginTextField/LoginTextFieldView.h"
#include "App/UI/Login/LoginViewModel.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"

#include <QRect>

#include <memory>
#include <optional>
#include <string>

namespace app {

// The sign-in form: an optional note, the welcome texts, the two fields, the error text, the
// forgotten-details link, the sign-in button and the footer, chained from top to bottom. Its
// height follows from its content; the screen gives it its width.
class LoginView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double leftRightMargin = 24;
        static constexpr double sessionExpiredTopMargin = 0;
        static constexpr double topMargin = 32;
        static constexpr double messageLabelTopMargin = 16;
        static constexpr double usernameFieldTopMargin = 24;
        static constexpr double passwordFieldTopMargin = 8;
        static constexpr double forgotButtonTopMargin = 16;
        static constexpr double loginButtonTopMargin = 24;
        static constexpr double footerTopMargin = 64;
        static constexpr double errorMessageTopMargin = 16;
        static constexpr double contentBottomMargin = 48;
        static constexpr double loginButtonHeight = 40;
    };

    // Where every row goes for one width; rows that are not shown are empty.
    struct Frames {
        QRect sessionExpiry, welcome, message, username, password, errorMessage, forgot, login, footer;
        int height = 0;
    };

    explicit LoginView(std::shared_ptr<LoginViewModelType> viewModel);

    LoginTextFieldView& usernameTextField();
    LoginTextFieldView& passwordTextField();
    ui::Button& loginButton();
    ui::Button& forgotButton();
    LoginFooterView& footerView() { return *footerView_; }
    // The note at the top, while it is shown.
    BorderedMessageView* shownNote() const;
    ui::Label& errorMessageLabel();

    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    // Shows the text under the password field, 16 points below it; none closes the gap.
    void setErrorMessage(std::optional<std::string> errorMessage);

    Frames frames(int width) const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return frames(width).height; }
    void layoutSubviews() override;

private:
    void setupSubviews();
    void bind();
    void showSuccessMessage();
    void addSessionExpiredTextView();
    BorderedMessageView& sessionExpiryView();
    ui::Label& welcomeLabel();
    ui::Label& messageLabel();
    void contentDidChange();

    std::shared_ptr<LoginViewModelType> viewModel_;
    BorderedMessageView* sessionExpiryView_ = nullptr;
    ui::Label* welcomeLabel_ = nullptr;
    ui::Label* messageLabel_ = nullptr;
    LoginTextFieldView* usernameTextField_ = nullptr;
    LoginTextFieldView* passwordTextField_ = nullptr;
    ui::Label* errorMessageLabel_ = nullptr;
    ui::Button* loginButton_ = nullptr;
    ui::Button* forgotButton_ = nullptr;
    std::optional<std::string> errorMessage_;
    LoginFooterView* footerView_;
    bool isNoteShown_ = false;
};

}  // namespace app
