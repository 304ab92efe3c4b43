#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"

namespace app {

class DiagnosticsNavigatorType : public ScreenNavigatorType {
public:
    // Closes the screen while it is still there.
    virtual void dismissViewController() = 0;
};

}  // namespace app
