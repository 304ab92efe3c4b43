// The sign-in screen presented over a tab's stack in a window on Qt's offscreen platform, over the
// fake data services, driven as a member would. Each state writes a PNG of itself.
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/ActivityRecorder.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/Login/LoginNavigator.h"
#include "App/UI/Login/LoginViewController.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Services/Keyboard.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

using namespace app::testing;

class LoginScreenTests : public ScreenFixture {
protected:
    // After the base setup, the fake update and finish-transaction handlers are replaced so a
    // successful sign-in completes at once.
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The member's data step and the end of the sign-in answer at once; the state follows.
        services->update->onUpdate = [](const domain::UpdateDetails&) {
            return rx::Observable<domain::UpdateState>::just(
                domain::UpdateState::didComplete(domain::UpdateTask::computeBenefits));
        };
        // Pushes an authenticated state with the member's profile before completing, so the screen
        // sees the account change as the transaction ends.
        services->authentication->onFinishTransaction = [this] {
            services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(true)));
            return rx::Observable<rx::Unit>::just(rx::Unit());
        };
    }

    // Presents the screen over a tab's stack, as the application navigator does.
    app::LoginViewController& present(bool isSessionExpired)
    {
        // The fixture keeps the navigator, but the screen only weakly, so tests can check whether
        // anything still holds the controller.
        navigator =
            std::make_shared<app::LoginNavigator>(services, appNavigator, presenter, isSessionExpired, std::nullopt);
        auto controller = navigator->start();
        screen = std::dynamic_pointer_cast<app::LoginViewController>(controller);
        ScreenFixture::present(controller);
        return *screen.lock();
    }
    ui::TextField& field(const std::string& identifier)
    {
        // A missing field adds a failure naming its identifier.
        auto* found = find<ui::TextField>(identifier);
        EXPECT_NE(found, nullptr) << identifier;
        return *found;
    }
    // Focusing first sends the typed keys to this field; settling lets the models follow.
    void type(const std::string& identifier, const std::string& text)
    {
        field(identifier).becomeFirstResponder();
        ui::test::typeText(&field(identifier), text);
        settle();
    }
    // Maps the view's origin into window coordinates and keeps its size, so positions compare
    // against absolute window values.
    QRect inWindow(QWidget& view) { return QRect(view.mapTo(window.get(), QPoint(0, 0)), view.size()); }

    // The activity presenter given to the navigator; tests read from it how often the activity
    // view was shown.
    std::shared_ptr<ActivityRecorder> presenter = std::make_shared<ActivityRecorder>();
    std::shared_ptr<app::LoginNavigator> navigator;
    std::weak_ptr<app::LoginViewController> screen;
};

TEST_F(LoginScreenTests, AnEmptyScreenLaysOutItsFormUnderTheCloseButton)
{
    auto& controller = present(false);
    screenshot("login_empty");
    auto& form = controller.loginView();
    ASSERT_NE(controller.navigationController(), nullptr);
    EXPECT_TRUE(controller.navigationController()->isNavigationBarHidden());
    // The close button sits at x 8, y 4 and is 40 by 40, so its bottom edge is at 44 and the
    // scroll view starts below it at 48.
    EXPECT_EQ(inWindow(controller.closeButton()), QRect(8, 4, 40, 40));
    EXPECT_EQ(inkColor(controller.closeButton()), app::UIColor::VT::secondaryText().toQColor()) << "the X's tint";
    EXPECT_EQ(inWindow(controller.scrollView()).top(), 48);
    EXPECT_EQ(form.width(), window->width()) << "as wide as the screen";
    EXPECT_EQ(form.shownNote(), nullptr);

    // QRect's bottom() and right() are one less than the edge, hence the +1 in each gap: the
    // password starts 8 below the user name, and the login button has 24-point margins on both
    // sides and a height of 40.
    const auto frames = form.frames(form.width());
    EXPECT_EQ(frames.welcome.top(), 32);
    EXPECT_EQ(frames.username.height(), 55);
    EXPECT_EQ(frames.password.top(), frames.username.bottom() + 1 + 8);
    EXPECT_EQ(frames.forgot.right() + 1, form.width() - 24) << "the link keeps its width at the right";
    EXPECT_EQ(frames.login, QRect(24, frames.forgot.bottom() + 1 + 24, form.width() - 48, 40));
    EXPECT_EQ(frames.footer.top(), frames.login.bottom() + 1 + 64);
    EXPECT_EQ(frames.height, frames.footer.bottom() + 1 + 48);

    auto& username = form.usernameTextField();
    // The text stops 48 short of the row's width even while the button is hidden.
    EXPECT_EQ(username.textField().geometry().right() + 1, username.width() - 48) << "room for the button";
    EXPECT_TRUE(username.showHideButton().isHidden());
    EXPECT_TRUE(username.titleLabel().isHidden());
    EXPECT_EQ(field("LoginUserNameTextField").attributedPlaceholder()->string(), app::localized("login.username"));
    EXPECT_EQ(field("LoginUserNameTextField").returnKeyType(), ui::TextField::ReturnKeyType::next);
    EXPECT_FALSE(form.loginButton().isEnabled()) << "nothing typed yet";
    // Presenting records exactly one screen-view event.
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{"screenView:screen_name=SIGN IN"}));
}

TEST_F(LoginScreenTests, ThePasswordFieldHidesWhatIsTypedUntilTheMemberShowsIt)
{
    auto& controller = present(false);
    type("LoginUserNameTextField", "demo.full");
    // Return on the user name moves focus to the password field.
    field("LoginUserNameTextField").pressReturn();
    settle();
    auto& password = field("LoginPasswordTextField");
    EXPECT_TRUE(password.isFirstResponder()) << "Return moves on to the password";
    ui::test::typeText(&password, "Lounge-Demo-2024!");
    settle();
    auto* edit = password.lineEdit();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // testFlags requires all three hints at once.
    EXPECT_TRUE(edit->inputMethodHints().testFlags(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText));
    EXPECT_FALSE(field("LoginUserNameTextField").lineEdit()->inputMethodHints().testFlag(Qt::ImhSensitiveData));
    auto& row = controller.loginView().passwordTextField();
    EXPECT_FALSE(row.showHideButton().isHidden());
    EXPECT_TRUE(controller.loginView().loginButton().isEnabled());
    screenshot("login_filled");

    // While shown, the field echoes in plain text but keeps the sensitive and no-predictive hints;
    // a second tap hides it again.
    ui::test::tap(&row.showHideButton());
    settle();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(edit->inputMethodHints().testFlags(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText))
        << "still a password: the keyboard learns nothing of it";
    ui::test::tap(&row.showHideButton());
    settle();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
}

// The user name the device keeps is set in the field as body text, kern and all, and what is
// typed after it is drawn the same way.
TEST_F(LoginScreenTests, AStoredUserNameAndWhatIsTypedAfterItAreDrawnAsBodyText)
{
    // The fake service's stored user name prefills the field when the screen is built.
    services->authentication->storedUsername = "demo.full";
    present(false);
    auto& username = field("LoginUserNameTextField");
    EXPECT_EQ(username.text(), "demo.full");
    // Gives the absolute letter spacing, or -1 when the font's spacing is not absolute, so a
    // percentage spacing cannot pass the 0.3 check.
    const auto drawnKern = [&] {
        const QFont font = username.lineEdit()->font();
        return font.letterSpacingType() == QFont::AbsoluteSpacing ? font.letterSpacing() : -1.0;
    };
    // The 1/64 tolerance allows for rounding in how the font keeps its spacing.
    EXPECT_NEAR(drawnKern(), 0.3, 1.0 / 64) << "as near as a font keeps it";
    screenshot("login_stored_username");

    username.becomeFirstResponder();
    // end(false) moves the caret to the end without selecting, so the typed "2" appends.
    username.lineEdit()->end(false);
    ui::test::typeText(&username, "2");
    settle();
    EXPECT_EQ(username.text(), "demo.full2");
    EXPECT_NEAR(drawnKern(), 0.3, 1.0 / 64) << "as near as a font keeps it";
}

// Hiding the password again sets its text anew as body text: the typed text and the caret stay,
// and what is typed next is drawn the same way. Showing it sets nothing; an empty field stays empty.
TEST_F(LoginScreenTests, HidingThePasswordAgainSetsItsTextAsBodyText)
{
    auto& controller = present(false);
    auto& row = controller.loginView().passwordTextField();
    auto& password = field("LoginPasswordTextField");
    auto* edit = password.lineEdit();
    // Unlike the earlier helper, a non-absolute spacing reads as 0, so an unset kern and a zero
    // kern compare equal here.
    const auto drawnKern = [&] {
        const QFont font = edit->font();
        return font.letterSpacingType() == QFont::AbsoluteSpacing ? font.letterSpacing() : 0.0;
    };
    // Runs the model's show/hide action directly, because an empty password field shows no button
    // to tap.
    const auto showOrHide = [&] {
        (void)row.viewModel()->showHideAction().execute(rx::Unit());
        settle();
    };

    {
        SCOPED_TRACE("empty");
        showOrHide();
        ASSERT_EQ(edit->echoMode(), QLineEdit::Normal);
        showOrHide();
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(password.text(), "");
        EXPECT_EQ(drawnKern(), 0.0) << "no text, so the field keeps how it draws";
    }

    type("LoginPasswordTextField", "Lounge-Demo");
    EXPECT_EQ(drawnKern(), 0.0) << "typed in the field's own font";
    ui::test::tap(&row.showHideButton());
    settle();
    EXPECT_TRUE(password.isFirstResponder()) << "the click keeps the caret in the field";
    ASSERT_EQ(edit->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(drawnKern(), 0.0) << "showing sets no text";

    ui::test::tap(&row.showHideButton());
    settle();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password.text(), "Lounge-Demo");
    EXPECT_NEAR(drawnKern(), 0.3, 1.0 / 64) << "body text, as near as a font keeps it";
    EXPECT_TRUE(password.isFirstResponder());
    // 11 is the length of "Lounge-Demo", so the caret sits after the last character.
    EXPECT_EQ(edit->cursorPosition(), 11) << "the caret after the text";
    screenshot("login_password_hidden_again");

    ui::test::typeText(&password, "-2024!");
    settle();
    EXPECT_EQ(password.text(), "Lounge-Demo-2024!");
    EXPECT_NEAR(drawnKern(), 0.3, 1.0 / 64);
}

TEST_F(LoginScreenTests, AWrongPasswordShowsItsTextAndMarksBothFields)
{
    // Every login attempt fails with invalid credentials.
    services->authentication->onLogin = [](const std::string&, const std::string&) {
        return rx::Observable<domain::UserProfile>::error(std::make_exception_ptr(
            domain::AuthenticationServiceError(domain::AuthenticationServiceErrorCase::invalidCredentials)));
    };
    auto& controller = present(false);
    type("LoginUserNameTextField", "demo.full");
    type("LoginPasswordTextField", "not-the-password");
    auto& form = controller.loginView();
    // The link's top is taken before the attempt, so the error label's room can be measured: the
    // link must move down by more than 16.
    const int forgotTop = form.frames(form.width()).forgot.top();
    ui::test::tap(&form.loginButton());
    settle();
    EXPECT_EQ(form.errorMessageLabel().attributedText()->string(), app::localized("login.invalid.credentials.error"));
    EXPECT_GT(form.frames(form.width()).forgot.top(), forgotTop + 16) << "the rows below make room";
    EXPECT_TRUE(field("LoginPasswordTextField").isEnabled());
    // No activity view was shown for the failed attempt.
    EXPECT_EQ(presenter->shown(), 0);
    EXPECT_FALSE(screen.expired()) << "the screen stays for another try";
    screenshot("login_error");
}

TEST_F(LoginScreenTests, SigningInClosesTheScreenAndLetsGoOfIt)
{
    // Login succeeds at once; the setup's finish handler then marks the account as signed in.
    services->authentication->onLogin = [](const std::string&, const std::string&) {
        return rx::Observable<domain::UserProfile>::just(memberProfile(true));
    };
    auto& controller = present(false);
    type("LoginUserNameTextField", "demo.full");
    type("LoginPasswordTextField", "Lounge-Demo-2024!");
    ui::test::tap(&controller.loginView().loginButton());
    settle();
    EXPECT_EQ(stack().presentedViewController(), nullptr) << "closed";
    EXPECT_EQ(presenter->shown(), 0);
    EXPECT_TRUE(services->authentication->state.value().userProfile().has_value()) << "the account changed";
    // An expired weak pointer means the navigator, stack and view model all released the
    // controller.
    EXPECT_TRUE(screen.expired()) << "nothing keeps the screen, its model or what was typed";
    EXPECT_EQ(analytics.events().back(), "login:successful=logged-in");
}

TEST_F(LoginScreenTests, AnExpiredSessionShowsItsNoteAndClosingSignsOut)
{
    // The expired-session note takes the form's top row, at y 0.
    auto& controller = present(true);
    auto* note = controller.loginView().shownNote();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->attributedText()->string(), app::localized("login.sessionExpired"));
    EXPECT_EQ(controller.loginView().frames(controller.loginView().width()).sessionExpiry.top(), 0);
    screenshot("login_session_expired");

    ui::test::tap(&controller.closeButton());
    settle();
    // Closing on an expired session signs out exactly once, counted through the fake log.
    EXPECT_EQ(services->log->count("auth.logout"), 1u);
    EXPECT_EQ(stack().presentedViewController(), nullptr);
}

TEST_F(LoginScreenTests, TheFormScrollsAboveTheKeyboard)
{
    auto& controller = present(false);
    // A keyboard 300 high rising from y 544 gives the scroll view a bottom inset of 300; hiding it
    // resets all insets to zero.
    ui::Keyboard::inputMethodChanged(true, QRectF(0, 544, 390, 300));
    settle();
    EXPECT_EQ(controller.scrollView().contentInset(), (ui::EdgeInsets{.bottom = 300}));
    ui::Keyboard::inputMethodChanged(false, QRectF());
    settle();
    EXPECT_EQ(controller.scrollView().contentInset(), ui::EdgeInsets{});
}

TEST_F(LoginScreenTests, TheLinksOpenTheirPagesAndACompletedRegistrationShowsItsNote)
{
    // Each URL type becomes pages.test/<page name>, so the opened addresses show which type each
    // link asked for.
    services->localizedURL->onURL = [](domain::URLType type) {
        return rx::Observable<foundation::URL>::just(
            *foundation::URL::fromString(std::string("https://pages.test/") + domain::pageName(type)));
    };
    auto& controller = present(false);
    auto& form = controller.loginView();
    // Three taps before one settle; the pages arrive in tap order, so index 2 is the join page.
    ui::test::tap(&form.forgotButton());
    ui::test::tap(&form.footerView().registerView().button());
    ui::test::tap(&form.footerView().joinView().button());
    settle();
    std::vector<std::string> opened;
    for (const auto& page : appNavigator->pages())
        opened.push_back(page.url().absoluteString());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://pages.test/forgotLoginDetials", "https://pages.test/register",
                                                "https://pages.test/join"}));
    ASSERT_EQ(appNavigator->pages().size(), 3u);
    EXPECT_EQ(form.shownNote(), nullptr);

    // A success on the join page's publisher shows the registration note, and the welcome text
    // moves to 32 below it.
    appNavigator->pages()[2].successPublisher()->onNext(true);
    settle();
    auto* note = form.shownNote();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->attributedText()->string(), app::localized("login.registration.successInfo"));
    const auto frames = form.frames(form.width());
    EXPECT_EQ(frames.welcome.top(), frames.sessionExpiry.bottom() + 1 + 32);
}

}  // namespace
