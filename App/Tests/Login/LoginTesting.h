#pragma once

#include "App/UI/Login/LoginTextField/LoginTextFieldState.h"
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/WebView/WebViewConfigs.h"

#include <string>
#include <vector>

namespace app::testing {

inline std::string stateName(LoginTextFieldState state)
{
    switch (state) {
    case LoginTextFieldState::active:
        return "active";
    case LoginTextFieldState::inActive:
        return "inActive";
    case LoginTextFieldState::disabled:
        return "disabled";
    case LoginTextFieldState::error:
        return "error";
    }
    return "?";
}

// An application navigator that keeps every scene it is asked for, and the web pages apart.
struct WebPagesRecorder final : AppNavigatorType {
    rx::Observable<Tab> currentlySelectedTab() const override { return rx::Observable<Tab>::just(Tab::home); }
    void popTabsToRoot(const std::vector<Tab>&) override {}
    void navigate(const Scene& to) override
    {
        scenes.push_back(to);
        if (const auto* page = to.as<Scene::WebView>())
            pages.push_back(page->configs);
    }
    std::vector<Scene> scenes;
    std::vector<WebViewConfigs> pages;
};

}  // namespace app::testing
