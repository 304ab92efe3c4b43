#pragma once

#include "App/Analytics/ScreenEvent.h"

#include "PhoneUI/Controllers/ViewController.h"
#include "PhoneUI/Views/View.h"

#include <memory>

namespace app {

// What a screen does each time it has come on screen.
class ScreenTrakingStrategy {
public:
    virtual ~ScreenTrakingStrategy() = default;
    virtual void trackScreenDidAppear() = 0;
};

// Reports the screen's event on every appearance.
class TrackableStrategy final : public ScreenTrakingStrategy {
public:
    explicit TrackableStrategy(ScreenEvent::Screen screenEvent) : screen(screenEvent) {}
    void trackScreenDidAppear() override;

    const ScreenEvent::Screen screen;
};

class NotTrackableStrategy final : public ScreenTrakingStrategy {
public:
    void trackScreenDidAppear() override {}
};

// The base of every screen controller: screen tracking, fixed when the controller is built.
class BaseViewController : public ui::ViewController {
public:
    BaseViewController();
    explicit BaseViewController(ScreenEvent::Screen screenEvent);
    explicit BaseViewController(std::shared_ptr<ScreenTrakingStrategy> screenTrackingStrategy);

    void viewDidAppear(bool animated) override;

private:
    const std::shared_ptr<ScreenTrakingStrategy> screenTrackingStrategy_;
};

} // namespace app
