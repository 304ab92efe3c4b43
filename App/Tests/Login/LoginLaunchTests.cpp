// The real app over the bundled data, in a home of its own: each demo member signs in on the
// sign-in screen with the password the data set's README gives, a wrong password shows its text,
// and the password is written nowhere.
#include "App/App/AppCoordinator.h"
#include "App/App/AppDelegate.h"
#include "App/Tests/Support/DemoMembers.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/UI/Login/LoginView.h"
#include "App/UI/Navigator/Scene.h"

#include "Domain/Services/LoginUseCase.h"

#include "Foundation/Bundle.h"
#include "Foundation/UserDefaults.h"
#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Testing/UITest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {
namespace {

// Reads the whole file as raw bytes and looks for the text as a plain substring, so a match
// anywhere counts, binary files included; a file that cannot be opened reads as empty and gives
// false.
bool fileContains(const std::filesystem::path& path, const std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return bytes.find(text) != std::string::npos;
}

class LoginLaunchTests : public ui::test::UITest {
protected:
    // Runs once per suite: wiping and recreating the test home keeps files from an earlier run out
    // of the final password scan, and the main bundle and standard defaults are pointed at test
    // locations before any app code reads them.
    static void SetUpTestSuite()
    {
        std::filesystem::remove_all(VELTORA_TEST_HOME);
        std::filesystem::create_directories(VELTORA_TEST_HOME);
        foundation::Bundle::setMain(std::make_shared<foundation::Bundle>(VELTORA_APP_BUNDLE));
        foundation::UserDefaults::setStandard(
            std::make_shared<foundation::UserDefaults>(std::filesystem::path(VELTORA_TEST_HOME) / "defaults.plist"));
    }

    // Runs the event loop until `done` or a generous limit for a sanitizer build.
    static bool runUntil(const std::function<bool()>& done)
    {
        // The limit is 180'000 ms, three minutes; each pass lets pending events run for at most 50
        // ms before `done` is checked again.
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 180'000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return true;
    }

    // Finds the user-name field by its identifier and walks up its parents to the first LoginView;
    // null means no sign-in screen is up, which the tests read as the screen having closed.
    LoginView* form() const
    {
        auto* field = ui::test::findView("LoginUserNameTextField", delegate->window());
        for (QWidget* view = field; view; view = view->parentWidget()) {
            if (auto* form = dynamic_cast<LoginView*>(view))
                return form;
        }
        return nullptr;
    }

    // Each field is focused and cleared before typing, so a second attempt does not append to the
    // first; pending events run before the button is tapped.
    void signIn(const std::string& username, const std::string& password)
    {
        auto* view = form();
        // ASSERT_NE returns only from signIn, so the test body carries on after a failure here.
        ASSERT_NE(view, nullptr);
        auto& user = view->usernameTextField().textField();
        user.becomeFirstResponder();
        user.lineEdit()->clear();
        ui::test::typeText(&user, username);
        auto& secret = view->passwordTextField().textField();
        secret.becomeFirstResponder();
        secret.lineEdit()->clear();
        ui::test::typeText(&secret, password);
        ui::test::processEvents();
        ui::test::tap(&view->loginButton());
    }

    // The signed-in profile from the coordinator's authentication state; empty while no member is
    // signed in.
    std::optional<domain::UserProfile> member() const
    {
        return delegate->appCoordinator()->services()->authenticationService()->authenticationState().userProfile();
    }

    // Handed to AppDelegate as its console and scanned for passwords at the end.
    std::ostringstream console;
    // Captured from the wrapped navigator factory when the app builds its navigator.
    std::shared_ptr<AppNavigatorType> navigator;
    std::shared_ptr<AppDelegate> delegate;
};

TEST_F(LoginLaunchTests, EachDemoMemberSignsInAndAWrongPasswordShowsItsText)
{
    // Each entry is a user name and password pair read from the README; the test needs exactly
    // four.
    const auto members = testing::demoMembers(VELTORA_EXTERNAL_README);
    ASSERT_EQ(members.size(), 4u) << "the README's demo members";
    // Keeps the live environment but wraps its navigator factory, so the app still builds the real
    // navigator and the test gets a pointer to it.
    delegate = std::make_shared<AppDelegate>(
        std::vector<std::shared_ptr<AppDelegatePlugin>>{},
        [this] {
            auto environment = AppCoordinator::Environment::live();
            environment.makeNavigator =
                [this, make = environment.makeNavigator](ui::Window& window, AppCoordinator::ServicesPtr services,
                                                         rx::Observable<LoadingState> loadingState) {
                    navigator = make(window, std::move(services), std::move(loadingState));
                    return navigator;
                };
            return environment;
        },
        console);
    auto& application = ui::Application::shared();
    application.setDelegate(delegate);
    ASSERT_TRUE(application.launch());
    auto* window = delegate->window();
    // The splash view going away marks the end of launch; only after it is the navigator expected
    // to exist.
    ASSERT_TRUE(runUntil([&] { return ui::test::findView("splashScreenView", window) == nullptr; }));
    ASSERT_NE(navigator, nullptr);

    navigator->navigate(Scene::login(false));
    ui::test::processEvents();
    ASSERT_NE(form(), nullptr) << "the sign-in screen is presented";
    // Appending "x" to the first member's password gives a wrong one while the user name stays
    // valid.
    signIn(members[0].first, members[0].second + "x");
    ASSERT_TRUE(runUntil([&] { return form()->errorMessage().has_value(); }));
    EXPECT_EQ(form()->errorMessage(), localized("login.invalid.credentials.error"));
    EXPECT_FALSE(member().has_value());

    for (const auto& [username, password] : members) {
        SCOPED_TRACE(username);
        // After a sign-out the sign-in screen may not be up, so it is presented again whenever
        // form() finds nothing.
        if (!form()) {
            navigator->navigate(Scene::login(false));
            ui::test::processEvents();
        }
        signIn(username, password);
        ASSERT_TRUE(runUntil([&] { return form() == nullptr; })) << "the screen closes";
        ASSERT_TRUE(member().has_value()) << "the account changed";
        EXPECT_EQ(delegate->appCoordinator()->services()->authenticationService()->username(), username);
        // Signs out through the domain use case over the app's own services, so the next member
        // starts from a signed-out state.
        domain::LoginUseCase(domain::LoginUseCase::Providers(delegate->appCoordinator()->services())).logout();
        ui::test::processEvents();
        EXPECT_FALSE(member().has_value());
    }

    // Nothing the app wrote (store, settings, analytics lines, console) holds a password.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VELTORA_TEST_HOME)) {
        // Directories and other entries are skipped; only regular files are read.
        if (!entry.is_regular_file())
            continue;
        for (const auto& [username, password] : members)
            EXPECT_FALSE(fileContains(entry.path(), password)) << entry.path();
    }
    // The captured console output is checked for every password as well.
    for (const auto& [username, password] : members)
        EXPECT_EQ(console.str().find(password), std::string::npos);
}

}  // namespace
}  // namespace app
