#pragma once

#include "App/Analytics/ScreenEvent.h"

#include "PhoneUI/Controllers/ViewController.h"
#include "PhoneUI/Views/View.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Weakly.h"

#include <memory>
#include <type_traits>
#include <utility>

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

// The base of every screen controller: screen tracking, fixed when the controller is built, and
// the screen's subscriptions, which end first when it goes, before the views they touch.
class BaseViewController : public ui::ViewController {
public:
    BaseViewController();
    explicit BaseViewController(ScreenEvent::Screen screenEvent);
    explicit BaseViewController(std::shared_ptr<ScreenTrakingStrategy> screenTrackingStrategy);
    ~BaseViewController() override;

    void viewDidAppear(bool animated) override;

    // rx::weakly for screens: `body` run with the screen while it lives; once it is gone the call
    // returns quietly. For callbacks of streams and views that may outlive the screen.
    template <class Self, class Body>
    static auto weakly(Self* self, Body body)
    {
        static_assert(std::is_base_of_v<BaseViewController, Self>);
        return rx::weakly(self, std::move(body));
    }

protected:
    // Every subscription of the screen.
    rx::DisposeBag disposeBag_;

private:
    const std::shared_ptr<ScreenTrakingStrategy> screenTrackingStrategy_;
};

} // namespace app
