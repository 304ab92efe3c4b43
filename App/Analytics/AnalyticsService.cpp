#include "App/Analytics/AnalyticsService.h"

#include "App/Analytics/Assembly.h"

#include <cassert>

namespace app {

void AnalyticsService::trackInAnalytics(const AnalyticsEvent& event)
{
    assert(!analyticsTracers.empty() && "analytics service has no trackers");
    // A copy, so that a tracker replacing the list mid-call cannot invalidate the loop.
    const auto trackers = analyticsTracers;
    for (const auto& tracker : trackers) {
        tracker->track(event);
    }
}

void trackInAnalytics(const AnalyticsEvent& event)
{
    Assembly::analyticsService().trackInAnalytics(event);
}

} // namespace app
