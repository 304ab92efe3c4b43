/*
 * Gives each screen its appearance-tracking strategy through delegating constructors, and empties
 * its subscriptions on destruction.
 */
#include "App/Shared/UI/Helpers/BaseViewController.h"

#include "App/Analytics/AnalyticsService.h"

namespace app {

void TrackableStrategy::trackScreenDidAppear()
{
    trackInAnalytics(ScreenEvent(screen));
}

// Without a screen event, nothing is tracked.
BaseViewController::BaseViewController() : BaseViewController(std::make_shared<NotTrackableStrategy>()) {}

BaseViewController::BaseViewController(ScreenEvent::Screen screenEvent)
    : BaseViewController(std::make_shared<TrackableStrategy>(screenEvent))
{
}

BaseViewController::BaseViewController(std::shared_ptr<ScreenTrakingStrategy> screenTrackingStrategy)
    : screenTrackingStrategy_(std::move(screenTrackingStrategy))
{
}

BaseViewController::~BaseViewController()
{
    // This body runs before the base ViewController's destructor, so the subscriptions are
    // disposed while the views still exist.
    disposeBag_ = rx::DisposeBag();
}

void BaseViewController::viewDidAppear(bool animated)
{
    ui::ViewController::viewDidAppear(animated);
    // Runs after the base call, once per appearance.
    screenTrackingStrategy_->trackScreenDidAppear();
}

} // namespace app
