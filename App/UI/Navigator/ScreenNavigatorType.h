#pragma once

#include <memory>

namespace ui {
class ViewController;
}

namespace app {

// What every feature navigator offers: build the screen (use cases, view model, controller) and
// hand back its controller, which the caller pushes or presents and so owns from then on.
class ScreenNavigatorType {
public:
    virtual ~ScreenNavigatorType() = default;
    virtual std::shared_ptr<ui::ViewController> start() = 0;
};

}  // namespace app
