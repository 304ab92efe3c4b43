#pragma once

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/Text.h"
#include "App/Tests/Journeys/ContactSheet.h"
#include "App/Tests/Journeys/LaunchedApp.h"
#include "App/Tests/Support/DemoMembers.h"

#include "PhoneUI/Testing/UITest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace app::testing {

// The pictures the journeys of this run wrote, in order, for the contact sheet.
inline std::vector<std::filesystem::path>& picturesOfThisRun()
{
    static std::vector<std::filesystem::path> pictures;
    return pictures;
}

// One journey: a first launch of the real app in an empty home, quit at the end.
class JourneyTest : public ui::test::UITest {
protected:
    explicit JourneyTest(int journey) : journey_(journey) {}

    void SetUp() override
    {
        ui::test::UITest::SetUp();
        std::filesystem::remove_all(VELTORA_TEST_HOME);
        std::filesystem::create_directories(VELTORA_TEST_HOME);
        ASSERT_TRUE(app.launch()) << "the bundled data was imported and the splash closed";
    }
    void TearDown() override
    {
        app.quit();
        ui::test::UITest::TearDown();
    }

    // Writes <build>/screenshots/journey-<n>-<k>-<name>.png of the whole window.
    void shot(const std::string& name)
    {
        // Pictures and fades that are on their way land first.
        LaunchedApp::waitUntil([] { return false; }, 600);
        char number[4];
        std::snprintf(number, sizeof number, "%02d", ++steps_);
        const auto file = std::filesystem::path(VELTORA_SCREENSHOT_DIR) /
                          ("journey-" + std::to_string(journey_) + "-" + number + "-" + name + ".png");
        EXPECT_TRUE(app.writePNG(file)) << file;
        picturesOfThisRun().push_back(file);
        // Rewritten after each picture, so that the last one of a run holds them all.
        EXPECT_TRUE(writeContactSheet(picturesOfThisRun(), VELTORA_CONTACT_SHEET));
    }
    // What is on screen, for failure messages.
    std::string screen() const
    {
        std::string all = "tabs:";
        for (const auto& title : app.tabTitles())
            all += " [" + title + "]";
        all += "; on screen:";
        for (const auto& text : app.visibleTexts())
            all += " [" + text + "]";
        return all;
    }
    // The README's demo member `username` and the password it gives.
    static std::string passwordOf(const std::string& username)
    {
        for (const auto& [name, password] : demoMembers(VELTORA_EXTERNAL_README))
            if (name == username)
                return password;
        ADD_FAILURE() << username << " is not in the README";
        return {};
    }

    // Fills in the sign-in screen shown with the demo member's name and password, and signs in.
    void signIn(const std::string& username)
    {
        ASSERT_TRUE(app.waitForView("LoginUserNameTextField")) << screen();
        ASSERT_TRUE(app.type("LoginUserNameTextField", username));
        ASSERT_TRUE(app.type("LoginPasswordTextField", passwordOf(username)));
        ASSERT_TRUE(app.tapText(uppercased(localized("login.button.title")))) << screen();
        ASSERT_TRUE(app.waitUntil([&] { return app.visibleView("LoginUserNameTextField") == nullptr; }))
            << "the sign-in screen closes; " << screen();
    }
    // The tab's title as the tab bar shows it.
    static std::string tab(const char* titleKey) { return uppercased(localized(titleKey)); }
    // Signs in from the account tab and waits until the account shows `loaded` (the member's data
    // has come), when given.
    void signInFromAccount(const std::string& username, const std::string& loaded = "")
    {
        ASSERT_TRUE(app.selectTab(tab("TabBarAccount")));
        ASSERT_TRUE(app.waitForView("accountLoginButton")) << screen();
        ASSERT_TRUE(app.tapView("accountLoginButton"));
        signIn(username);
        ASSERT_TRUE(app.waitForText(localized("profile.title"))) << "signed in; " << screen();
        if (!loaded.empty()) {
            ASSERT_TRUE(app.waitForText(loaded)) << screen();
        }
    }
    void signOut()
    {
        ASSERT_TRUE(app.selectTab(tab("TabBarAccount")));
        ASSERT_TRUE(app.waitForText(localized("profile.title"))) << screen();
        ASSERT_TRUE(app.tapText(localized("logout.button"))) << screen();
        ASSERT_TRUE(app.waitForView("accountLoginButton")) << screen();
    }

    LaunchedApp app;

private:
    int journey_;
    int steps_ = 0;
};

}  // namespace app::testing
