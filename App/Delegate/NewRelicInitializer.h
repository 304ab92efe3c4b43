#pragma once

#include "App/Delegate/AppDelegatePlugin.h"

#include <iosfwd>

namespace app {

// Starts the monitoring package with the configured token; the first reader of the configuration.
class NewRelicInitializer final : public AppDelegatePlugin {
public:
    NewRelicInitializer();
    // `console` receives the start-up line (tests give their own).
    explicit NewRelicInitializer(std::ostream& console);

    void didFinishLaunching() override;

private:
    std::ostream& console_;
};

} // namespace app
