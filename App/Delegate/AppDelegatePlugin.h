#pragma once

namespace app {

// Something the application delegate runs when launching has finished.
class AppDelegatePlugin {
public:
    virtual ~AppDelegatePlugin() = default;
    virtual void didFinishLaunching() = 0;
};

} // namespace app
