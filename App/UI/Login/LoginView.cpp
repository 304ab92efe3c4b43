/*
 * Builds the sign-in form as one column inside a left and right margin: an optional note, the
 * welcome and message labels, the user name and password rows, an error label, the forgot and
 * sign-in buttons and a footer. Each subview is made and styled on first access, and setupSubviews
 * adds them all from the constructor. frames works out every rectangle and the total height from
 * the current width; sizeHint and layoutSubviews both use it, so what is measured is what gets
 * placed. A success report or a new error message changes the content and triggers a fresh measure
 * and layout.
 */
#include "App/UI/Login/LoginView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/ButtonStyles.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"

#include "Rx/Traits/SharedSequence.h"

#include "PhoneUI/Reactive/Weakly.h"

#include <algorithm>

namespace app {

// The footer is made in the initialiser list because it has no lazy accessor. bind runs after
// setupSubviews, so a success reported at once finds every subview in place.
LoginView::LoginView(std::shared_ptr<LoginViewModelType> viewModel)
    : viewModel_(std::move(viewModel)), footerView_(new LoginFooterView)
{
    setupSubviews();
    bind();
}

BorderedMessageView& LoginView::sessionExpiryView()
{
    if (!sessionExpiryView_) {
        sessionExpiryView_ = new BorderedMessageView;
        // The note starts with the session-expired text; showSuccessMessage may replace it later
        // with the registration note.
        sessionExpiryView_->setAttributedText(styled(localized("login.sessionExpired"), TextType::bodyRegular));
    }
    return *sessionExpiryView_;
}

ui::Label& LoginView::welcomeLabel()
{
    if (!welcomeLabel_) {
        welcomeLabel_ = new ui::Label;
        welcomeLabel_->setAttributedText(styled(localized("login.welcome"), TextType::headingPrimary,
                                                UIColor::VT::primaryText(), ui::TextAlignment::left, false));
    }
    return *welcomeLabel_;
}

ui::Label& LoginView::messageLabel()
{
    if (!messageLabel_) {
        messageLabel_ = new ui::Label;
        messageLabel_->setNumberOfLines(0);
        messageLabel_->setAttributedText(styled(localized("login.message"), TextType::bodyRegular));
    }
    return *messageLabel_;
}

LoginTextFieldView& LoginView::usernameTextField()
{
    if (!usernameTextField_) {
        usernameTextField_ = new LoginTextFieldView;
        // Next moves on from the user name, while the password row keeps the done key the field
        // sets for itself.
        usernameTextField_->textField().setReturnKeyType(ui::TextField::ReturnKeyType::next);
        usernameTextField_->textField().setAccessibilityIdentifier("LoginUserNameTextField");
    }
    return *usernameTextField_;
}

LoginTextFieldView& LoginView::passwordTextField()
{
    if (!passwordTextField_) {
        passwordTextField_ = new LoginTextFieldView;
        passwordTextField_->textField().setAccessibilityIdentifier("LoginPasswordTextField");
    }
    return *passwordTextField_;
}

ui::Label& LoginView::errorMessageLabel()
{
    if (!errorMessageLabel_) {
        errorMessageLabel_ = new ui::Label;
        // Zero lines lets the error wrap; frames then takes its height from heightForWidth.
        errorMessageLabel_->setNumberOfLines(0);
    }
    return *errorMessageLabel_;
}

ui::Button& LoginView::forgotButton()
{
    if (!forgotButton_) {
        forgotButton_ = new ui::Button(ui::Button::Type::system);
        forgotButton_->setTintColor(UIColor::VT::primaryText());
        forgotButton_->setAttributedTitle(styled(localized("login.forgot.button.title"), TextType::bodySmall),
                                          ui::ControlState::normal);
    }
    return *forgotButton_;
}

ui::Button& LoginView::loginButton()
{
    if (!loginButton_) {
        loginButton_ = new ui::Button(ui::Button::Type::custom);
        applyPrimaryButtonStyle(*loginButton_, localized("login.button.title"));
    }
    return *loginButton_;
}

BorderedMessageView* LoginView::shownNote() const
{
    // Gives null until a note has been added, even if the note's view was already built through
    // its accessor.
    return isNoteShown_ ? sessionExpiryView_ : nullptr;
}

void LoginView::setupSubviews()
{
    // Only an expired session puts the note at the top from the start; otherwise it waits for a
    // success report.
    if (viewModel_->isSessionExpired())
        addSessionExpiredTextView();
    addSubview(&welcomeLabel());
    addSubview(&messageLabel());
    addSubview(&usernameTextField());
    addSubview(&passwordTextField());
    addSubview(&errorMessageLabel());
    addSubview(&forgotButton());
    addSubview(&loginButton());
    addSubview(footerView_);
}

void LoginView::addSessionExpiredTextView()
{
    addSubview(&sessionExpiryView());
    sessionExpiryView().show();
    // frames and shownNote read this flag, so the note's view merely existing does not give it a
    // place in the form.
    isNoteShown_ = true;
}

void LoginView::bind()
{
    // An error counts as no success. Only a true value shows the note, and false reports do
    // nothing.
    viewModel_->successObservale()
        .asDriverOnErrorJustReturn(false)
        .drive(ui::weakly(this,
                          [](LoginView& self, bool success) {
                              if (success)
                                  self.showSuccessMessage();
                          }))
        .disposed(disposeBag_);
}

// The registration note takes the place of the session-expired one, or comes in at the top.
void LoginView::showSuccessMessage()
{
    // A second success finds the note already shown and only swaps its text, so the view is never
    // added twice.
    if (!isNoteShown_)
        addSessionExpiredTextView();
    sessionExpiryView().setAttributedText(styled(localized("login.registration.successInfo"), TextType::bodyRegular));
    contentDidChange();
}

void LoginView::setErrorMessage(std::optional<std::string> errorMessage)
{
    errorMessage_ = std::move(errorMessage);
    errorMessageLabel().setAttributedText(
        errorMessage_ ? styled(*errorMessage_, TextType::bodySmall, UIColor::VT::error()) : std::nullopt);
    contentDidChange();
}

// The rows below a changed one move; whoever holds the form learns its new height.
void LoginView::contentDidChange()
{
    updateGeometry();
    layoutSubviews();
}

LoginView::Frames LoginView::frames(int width) const
{
    const int margin = int(LayoutMetrics::leftRightMargin);
    // The column width can never go negative: a width of 360 with a margin of 20 gives 320, and
    // any width below both margins gives 0.
    const int inner = std::max(0, width - 2 * margin);
    Frames f;
    int y = 0;
    if (isNoteShown_ && sessionExpiryView_) {
        y = int(LayoutMetrics::sessionExpiredTopMargin);
        f.sessionExpiry = QRect(margin, y, inner, sessionExpiryView_->heightForWidth(inner));
        // QRect::bottom() is top plus height minus one, so adding one gives the first row below
        // the note.
        y = f.sessionExpiry.bottom() + 1;
    }
    y += int(LayoutMetrics::topMargin);
    const QSize welcome = welcomeLabel_->sizeHint();
    // The welcome label keeps its natural width, capped at the width minus one margin.
    f.welcome = QRect(margin, y, std::min(welcome.width(), width - margin), welcome.height());
    y += welcome.height() + int(LayoutMetrics::messageLabelTopMargin);
    f.message = QRect(margin, y, inner, messageLabel_->heightForWidth(inner));
    y += f.message.height() + int(LayoutMetrics::usernameFieldTopMargin);
    f.username = QRect(margin, y, inner, usernameTextField_->heightForWidth(inner));
    y += f.username.height() + int(LayoutMetrics::passwordFieldTopMargin);
    f.password = QRect(margin, y, inner, passwordTextField_->heightForWidth(inner));
    // The gap above the error label is added whenever a message is set, even an empty one. Its
    // height, though, counts only for a non-empty message, so "" adds the gap with zero height.
    y += f.password.height() + (errorMessage_ ? int(LayoutMetrics::errorMessageTopMargin) : 0);
    const int errorHeight = errorMessage_ && !errorMessage_->empty() ? errorMessageLabel_->heightForWidth(inner) : 0;
    f.errorMessage = QRect(margin, y, inner, errorHeight);
    y += errorHeight + int(LayoutMetrics::forgotButtonTopMargin);
    const QSize forgot = forgotButton_->sizeHint();
    // The forgot button is right-aligned: its left edge is the width minus the margin minus its
    // own width.
    f.forgot = QRect(width - margin - forgot.width(), y, forgot.width(), forgot.height());
    y += forgot.height() + int(LayoutMetrics::loginButtonTopMargin);
    f.login = QRect(margin, y, inner, int(LayoutMetrics::loginButtonHeight));
    y += f.login.height() + int(LayoutMetrics::footerTopMargin);
    f.footer = QRect(margin, y, inner, footerView_->heightForWidth(inner));
    // The form's height is the footer's bottom edge plus the bottom margin.
    f.height = y + f.footer.height() + int(LayoutMetrics::contentBottomMargin);
    return f;
}

QSize LoginView::sizeHint() const
{
    // Only the height matters here: it is measured at the current width, and the zero width asks
    // for no preferred width.
    return QSize(0, frames(width()).height);
}

void LoginView::layoutSubviews()
{
    const Frames f = frames(width());
    // The note's view may not exist at all. If it exists but is not shown, frames never sets its
    // rectangle.
    if (sessionExpiryView_)
        sessionExpiryView_->setGeometry(f.sessionExpiry);
    welcomeLabel().setGeometry(f.welcome);
    messageLabel().setGeometry(f.message);
    usernameTextField().setGeometry(f.username);
    passwordTextField().setGeometry(f.password);
    errorMessageLabel().setGeometry(f.errorMessage);
    forgotButton().setGeometry(f.forgot);
    loginButton().setGeometry(f.login);
    footerView_->setGeometry(f.footer);
}

}  // namespace app
