#pragma once

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/ScreenEvent.h"

namespace app {

// For a view model that reports its own screen rather than through its controller.
class ScreenAnalyticsViewModelType {
public:
    virtual ~ScreenAnalyticsViewModelType() = default;
    virtual ScreenEvent::Screen screen() const = 0;

    void screenDidAppear() const { trackInAnalytics(ScreenEvent(screen())); }
};

} // namespace app
