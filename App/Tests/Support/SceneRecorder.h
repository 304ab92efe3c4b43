#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/SceneDescription.h"

#include "Rx/Subjects/BehaviorSubject.h"

#include <string>
#include <vector>

namespace app::testing {

using app::describe;

// An application navigator that records each scene it is asked for.
struct SceneRecorder final : AppNavigatorType {
    std::vector<std::string> scenes;
    rx::BehaviorSubject<Tab> selected{Tab::home};

    rx::Observable<Tab> currentlySelectedTab() const override { return selected.asObservable(); }
    void popTabsToRoot(const std::vector<Tab>&) override {}
    void navigate(const Scene& to) override { scenes.push_back(describe(to)); }
};

}  // namespace app::testing
