#pragma once

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Helpers/AppNavigationController.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/SceneRecorder.h"
#include "App/Tests/Support/ViewTesting.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"
#include "App/UI/Navigator/Tab.h"
#include "App/UI/Router/TabBarController.h"

#include "Domain/Services/SignedInStateUseCases.h"
#include "Domain/Testing/FakeServices.h"
#include "Domain/UseCase/UserProfileUseCase.h"

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Lists/TableView.h"
#include "PhoneUI/Testing/Drag.h"
#include "PhoneUI/Testing/UITest.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#ifndef VELTORA_SCREENSHOT_DIR
#error "screen tests write their pictures to VELTORA_SCREENSHOT_DIR"
#endif

namespace app::testing {

// A screen as the member meets it: in the app's own navigation controller, inside the app's tab
// bar, in a phone-sized window, over fake services; driven by taps and typing on views found by
// their accessibility identifiers.
class ScreenFixture : public ui::test::UITest {
protected:
    void TearDown() override
    {
        tabBar.reset();
        stacks.clear();
        ui::Animation::finishAll();
        window.reset();
        ui::test::UITest::TearDown();
    }

    // Shows `root` as the root of `tab`'s stack, that tab selected.
    ui::NavigationController& show(std::shared_ptr<ui::ViewController> root, Tab tab = Tab::home)
    {
        stacks.clear();
        for (Tab each : allTabs) {
            auto stack = std::make_shared<AppNavigationController>(
                each == tab ? root : std::make_shared<ui::ViewController>());
            stack->setTabBarItem(tabBarItem(each));
            stacks.push_back(stack);
        }
        auto authentication = services->authenticationService();
        tabBar = std::make_shared<TabBarController>(
            std::vector<std::shared_ptr<ui::ViewController>>(stacks.begin(), stacks.end()),
            domain::UserProfileUseCase(authentication),
            std::make_shared<domain::IsUserAuthenticatedUseCase>(authentication));
        window = std::make_unique<ui::Window>();
        window->setRootViewController(tabBar);
        window->makeKeyAndVisible();
        tabBar->setSelectedViewController(stacks[std::size_t(rawValue(tab))]);
        settle();
        current = stacks[std::size_t(rawValue(tab))];
        return *current;
    }
    // The tab's item as the app makes it: its icon and its title in capitals.
    static std::shared_ptr<ui::TabBarItem> tabBarItem(Tab tab)
    {
        struct Item {
            const std::optional<ui::Image>& image;
            const char* titleKey;
        };
        const Item items[] = {{UIImage::VT::homeTab(), "TabBarHome"},
                              {UIImage::VT::myCardTab(), "TabBarCard"},
                              {UIImage::VT::helpTab(), "TabBarHelp"},
                              {UIImage::VT::profileTab(), "TabBarAccount"}};
        const auto& item = items[rawValue(tab)];
        const auto title = QString::fromStdString(localized(item.titleKey)).toUpper().toStdString();
        return std::make_shared<ui::TabBarItem>(title, item.image, std::nullopt);
    }

    // Starts the navigator and pushes its screen on the stack shown.
    void push(ScreenNavigatorType& navigator)
    {
        current->pushViewController(navigator.start(), false);
        settle();
    }
    ui::NavigationController& stack() { return *current; }

    // Presents `screen` in an app stack of its own over the stack shown, as the app presents
    // sign-in and web pages; a tab's empty screen is shown first when nothing is.
    void present(std::shared_ptr<ui::ViewController> screen)
    {
        if (!current)
            show(std::make_shared<ui::ViewController>());
        current->present(std::make_shared<AppNavigationController>(std::move(screen)), true);
        settle();
    }

    // The first view named `identifier` in this test's window (presented screens included);
    // screens of earlier tests that Qt has not deleted yet are never found.
    template <class T = QWidget>
    T* find(const std::string& identifier)
    {
        return ui::test::findView<T>(identifier, window.get());
    }
    void tap(const std::string& identifier)
    {
        auto* view = find(identifier);
        ASSERT_NE(view, nullptr) << identifier;
        ui::test::tap(view);
        settle();
    }
    // A member's finger pressed on the window at `from` (window points), dragged to `to` and
    // lifted; the scroll views come to rest before the test goes on.
    void drag(QPoint from, QPoint to)
    {
        ui::test::drag(window.get(), from, to);
        EXPECT_TRUE(ui::test::comeToRest(window.get())) << "still scrolling";
        settle();
    }
    // A member's tap on the window at `point`: whatever is topmost there takes it.
    void tapAt(QPoint point)
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
        settle();
    }
    void type(const std::string& identifier, const std::string& text)
    {
        auto* view = find(identifier);
        ASSERT_NE(view, nullptr) << identifier;
        ui::test::typeText(view, text);
        settle();
    }
    // The rows on screen, top first, each as `text` makes it of its cell.
    template <class Cell, class Text>
    std::vector<std::string> rows(ui::TableView& table, Text text)
    {
        std::vector<std::string> shown;
        auto paths = table.indexPathsForVisibleItems();
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths)
            if (auto* cell = dynamic_cast<Cell*>(table.cellForRow(path)))
                shown.push_back(text(*cell));
        return shown;
    }
    // Writes <build>/screenshots/<name>.png of the whole window.
    void screenshot(const std::string& name)
    {
        settle();
        std::filesystem::create_directories(VELTORA_SCREENSHOT_DIR);
        EXPECT_TRUE(ui::test::writePNG(window.get(), std::string(VELTORA_SCREENSHOT_DIR) + "/" + name + ".png"));
    }

    AppTables tables;
    AnalyticsRecorder analytics;
    std::shared_ptr<domain::testing::FakeServicesProvider> services =
        std::make_shared<domain::testing::FakeServicesProvider>();
    std::shared_ptr<SceneRecorder> appNavigator = std::make_shared<SceneRecorder>();
    std::unique_ptr<ui::Window> window;
    std::vector<std::shared_ptr<ui::NavigationController>> stacks;
    std::shared_ptr<TabBarController> tabBar;
    std::shared_ptr<ui::NavigationController> current;
};

}  // namespace app::testing
