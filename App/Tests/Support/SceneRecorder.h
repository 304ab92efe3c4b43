#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/SceneDescription.h"

#include "Rx/Subjects/BehaviorSubject.h"

#include <string>
#include <vector>

namespace app::testing {

using app::describe;

// An application navigator that records each scene it is asked for, described and whole.
struct SceneRecorder final : AppNavigatorType {
    std::vector<std::string> scenes;
    std::vector<Scene> shown;
    rx::BehaviorSubject<Tab> selected{Tab::home};

    rx::Observable<Tab> currentlySelectedTab() const override { return selected.asObservable(); }
    void popTabsToRoot(const std::vector<Tab>&) override {}
    void navigate(const Scene& to) override
    {
        scenes.push_back(describe(to));
        shown.push_back(to);
    }

    // The web pages asked for, in order.
    std::vector<WebViewConfigs> pages() const
    {
        std::vector<WebViewConfigs> configs;
        for (const auto& scene : shown)
            if (const auto* page = scene.as<Scene::WebView>())
                configs.push_back(page->configs);
        return configs;
    }
};

}  // namespace app::testing
