// The real app with the bundled data, switched to German from its language list and back: every
// visible text follows, the questions come in the new language, and the home tab is back at its
// root. Writes PNGs of the list and of the app in German.
#include "App/App/AppDelegate.h"
#include "App/Shared/UI/Views/FullScreenActivityIndicatorView.h"
#include "App/Tests/Support/RunUntil.h"
#include "App/UI/LanguageSettings/LanguageSettingCell.h"
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Root/RootViewController.h"

#include "Domain/UseCase/UpdateFAQUseCase.h"
#include "Foundation/Bundle.h"
#include "Foundation/UserDefaults.h"
#include "Localize/Localize.h"
#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/TabBar.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>

#include <filesystem>

namespace app {
namespace {

using testing::runUntil;

// The window is set by the test after launch, and every helper below searches it, so they are only
// meaningful once the app is up.
class LanguageChangeAppTests : public ui::test::UITest {
protected:
    // Runs before any test launches the app, so the app finds its bundle and reads and writes its
    // defaults under the test home.
    static void SetUpTestSuite()
    {
        foundation::Bundle::setMain(std::make_shared<foundation::Bundle>(VELTORA_APP_BUNDLE));
        foundation::UserDefaults::setStandard(
            std::make_shared<foundation::UserDefaults>(std::filesystem::path(VELTORA_TEST_HOME) / "defaults.plist"));
    }
    void screenshot(const char* name)
    {
        std::filesystem::create_directories(VELTORA_SCREENSHOT_DIR);
        EXPECT_TRUE(ui::test::writePNG(window, std::string(VELTORA_SCREENSHOT_DIR) + "/" + name + ".png"));
    }
    // Goes through every child widget of the window and returns the first visible cell whose view
    // model title is `name`; null before the list is shown or once it is torn down.
    LanguageSettingCell* row(const std::string& name)
    {
        for (auto* view : window->findChildren<QWidget*>()) {
            auto* cell = dynamic_cast<LanguageSettingCell*>(view);
            if (cell && cell->isVisible() && cell->viewModel() && cell->viewModel()->title() == name)
                return cell;
        }
        return nullptr;
    }
    bool tabTitled(ui::TabBarController& tabs, const std::string& title)
    {
        const auto& items = tabs.tabBar()->items();
        return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item->title() == title; });
    }
    // Checks only that an indicator view exists, not that it is visible, so it turns false only
    // when the indicator is removed.
    bool activityShown()
    {
        const auto views = window->findChildren<QWidget*>();
        return std::any_of(views.begin(), views.end(),
                           [](QWidget* view) { return dynamic_cast<FullScreenActivityIndicatorView*>(view); });
    }
    // A row takes a tap once it knows the current language, which reaches it (as its texts do)
    // through the main loop after the list is shown; a member's tap comes that much later anyway.
    static bool waitUntilTappable(LanguageSettingCell& cell)
    {
        bool enabled = false;
        // The subscription captures a local by reference, so it is disposed before returning; the
        // events processed afterwards let the enabled state reach the view before the tap.
        auto watch = cell.viewModel()->action()->enabled().subscribe([&](bool value) { enabled = value; });
        const bool done = runUntil([&] { return enabled; });
        watch.dispose();
        ui::test::processEvents();
        return done;
    }
    // Taps the row of `name` and waits until the change is done and the indicator gone.
    void choose(const std::string& name, const std::string& code)
    {
        // The order matters: find the row, wait until its action is enabled, then tap; a tap on a
        // disabled row would do nothing, and the wait would run to its limit.
        auto* cell = row(name);
        ASSERT_NE(cell, nullptr) << name;
        ASSERT_TRUE(waitUntilTappable(*cell));
        ui::test::tap(cell);
        // Both the new current language and the indicator's removal are needed, since the rows are
        // rebuilt only after the change completes.
        ASSERT_TRUE(
            runUntil([&] { return localize::Localize::shared()->currentLanguage() == code && !activityShown(); }));
        ui::test::processEvents();
    }

    ui::Window* window = nullptr;
};

TEST_F(LanguageChangeAppTests, SwitchingToGermanTurnsTheAppGermanAndBack)
{
    // A fresh home means the launch starts without defaults or stored data from an earlier run.
    std::filesystem::remove_all(VELTORA_TEST_HOME);
    std::filesystem::create_directories(VELTORA_TEST_HOME);
    std::shared_ptr<AppNavigatorType> appNavigator;
    // No plugins, and the console goes to std::cerr; the environment factory is the live one with
    // one hook added.
    auto delegate = std::make_shared<AppDelegate>(
        std::vector<std::shared_ptr<AppDelegatePlugin>>{},
        [&appNavigator] {
            auto environment = AppCoordinator::Environment::live();
            // Wraps the live navigator factory so the navigator the coordinator builds is also
            // kept here, letting the test open scenes directly.
            environment.makeNavigator = [&appNavigator, make = environment.makeNavigator](
                                            ui::Window& window, AppCoordinator::ServicesPtr services,
                                            rx::Observable<LoadingState> loadingState) {
                appNavigator = make(window, std::move(services), std::move(loadingState));
                return appNavigator;
            };
            return environment;
        },
        std::cerr);
    auto& application = ui::Application::shared();
    application.setDelegate(delegate);
    ASSERT_TRUE(application.launch());
    window = delegate->window();
    // The splash view stays until loading is done; only then are the root and its tabs in place.
    ASSERT_TRUE(runUntil([&] { return ui::test::findView("splashScreenView", window) == nullptr; }));
    const auto root = std::dynamic_pointer_cast<RootViewController>(window->rootViewController());
    // The tab bar controller is taken as the root's first child; the next assertion fails the test
    // if it is something else.
    auto* tabs = dynamic_cast<ui::TabBarController*>(root->children().front().get());
    ASSERT_NE(tabs, nullptr);

    // Something open on the home tab, then the language list on the account tab.
    appNavigator->navigate(Scene::search());
    // The home stack holds its root plus the search scene, 2 controllers, so that the switch of
    // language can be seen to pop it back to 1.
    auto home = std::dynamic_pointer_cast<ui::NavigationController>(tabs->viewControllers().front());
    ASSERT_EQ(home->viewControllers().size(), 2u);
    // The last tab is the account tab, where the language list is opened.
    tabs->tapTab(tabs->viewControllers().size() - 1);
    appNavigator->navigate(Scene::languageSettings());
    ui::test::processEvents();
    ASSERT_NE(row("Deutsch"), nullptr);
    // Waiting until the row is tappable also means the mark has arrived, so the screenshot shows
    // it.
    ASSERT_TRUE(waitUntilTappable(*row("Deutsch")));
    screenshot("app_languages_list");

    choose("Deutsch", "de");
    EXPECT_TRUE(tabTitled(*tabs, "KONTO")) << "the tab titles follow";
    EXPECT_NE(row("English"), nullptr) << "the list stays, rebuilt";
    ASSERT_NE(row("Deutsch"), nullptr);
    // A row carries the mark when its status image view holds an image.
    EXPECT_FALSE(row("Deutsch")->statusImageView().image() == std::nullopt) << "the mark moved";
    screenshot("app_languages_list_german");
    EXPECT_EQ(home->viewControllers().size(), 1u) << "the home tab is back at its root";

    // The questions are fetched in the new language.
    const auto services = delegate->appCoordinator()->services();
    bool updated = false;
    // Runs the update with the app's own services, then reads the stored categories; a German
    // category title shows the questions were fetched in the new language.
    auto update = domain::UpdateFAQUseCase(services).update().subscribe([&] { updated = true; });
    ASSERT_TRUE(runUntil([&] { return updated; }));
    std::vector<domain::FAQCategory> categories;
    auto read = services->faqService()->faqCategories().subscribe(
        [&](const std::vector<domain::FAQCategory>& value) { categories = value; });
    ASSERT_TRUE(runUntil([&] { return !categories.empty(); }));
    EXPECT_TRUE(std::any_of(categories.begin(), categories.end(),
                            [](const domain::FAQCategory& category) { return category.title() == "Allgemein"; }));

    tabs->tapTab(0);
    ui::test::processEvents();
    screenshot("app_german");

    tabs->tapTab(tabs->viewControllers().size() - 1);
    ui::test::processEvents();
    choose("English", "en");
    EXPECT_TRUE(tabTitled(*tabs, "ACCOUNT"));

    // Subscriptions go first, then the delegate is detached and released and the application
    // reset, so no later test sees this launch.
    read.dispose();
    update.dispose();
    application.setDelegate(nullptr);
    delegate.reset();
    ui::Application::reset();
}

}  // namespace
}  // namespace app
