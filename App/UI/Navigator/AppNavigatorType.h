#pragma once

#include "App/UI/Navigator/Scene.h"
#include "App/UI/Navigator/Tab.h"

#include "Rx/Observable.h"

#include <vector>

namespace app {

// How everything outside navigation reaches the application navigator.
class AppNavigatorType {
public:
    virtual ~AppNavigatorType() = default;
    // The selected tab: the latest at once (home before any selection), then every selection, a
    // tap on the tab already selected included. Never ends or fails.
    virtual rx::Observable<Tab> currentlySelectedTab() const = 0;
    // Pops each listed tab's stack to its root, in list order, without animation; a tab without
    // a stack is skipped.
    virtual void popTabsToRoot(const std::vector<Tab>& tabs) = 0;
    // Shows the scene; a scene whose stack or presenter cannot be found is dropped.
    virtual void navigate(const Scene& to) = 0;
};

}  // namespace app
