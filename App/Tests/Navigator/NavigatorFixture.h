/*
 * Gives each navigator test a fresh window, app tables and fake services, and builds the
 * application navigator only when a test asks for it. SetUp makes the tables, then the window.
 * TearDown undoes this in reverse: it drops the navigator and finishes pending animations before
 * the window and tables go. signIn and signOut push authentication states into the fake services,
 * so a test whose tabs depend on the signed-in member calls signIn before makeNavigator.
 */
#pragma once

#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/AnalyticsRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/UI/Root/RootViewController.h"
#include "App/UI/Router/AppNavigator.h"

#include "Domain/Testing/FakeServices.h"

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Testing/UITest.h"

#include <memory>

namespace app::testing {

// A window with the application navigator over fake services.
class NavigatorTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        tables = std::make_unique<AppTables>();
        window = std::make_unique<ui::Window>();
    }
    void TearDown() override
    {
        navigator.reset();
        ui::Animation::finishAll();
        window.reset();
        tables.reset();
        ui::test::UITest::TearDown();
    }

    // A signed-in member, with or without a digital membership card.
    void signIn(bool withCard)
    {
        services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(withCard)));
    }
    void signOut() { services->authentication->state.onNext(domain::AuthenticationState::inauthenticated()); }

    AppNavigator& makeNavigator()
    {
        // The loading state never emits. Events are processed so the new navigator's window and
        // tabs are in place before it is returned; any earlier navigator in the field is replaced.
        navigator = AppNavigator::make(*window, services, rx::Observable<LoadingState>::never());
        ui::test::processEvents();
        return *navigator;
    }

    std::shared_ptr<ui::NavigationController> stack(Tab tab) const { return navigator->navigationController(tab); }
    // A tap on the tab bar's item at `position`.
    void tapTab(std::size_t position) const { navigator->tabBarController()->tapTab(position); }

    std::shared_ptr<domain::testing::FakeServicesProvider> services =
        std::make_shared<domain::testing::FakeServicesProvider>();
    std::unique_ptr<AppTables> tables;
    // Screens report their appearances.
    AnalyticsRecorder analytics;
    std::unique_ptr<ui::Window> window;
    std::shared_ptr<AppNavigator> navigator;
};

}  // namespace app::testing
