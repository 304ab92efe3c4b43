#pragma once

#include "App/Analytics/AnalyticsTracker.h"

#include <memory>
#include <vector>

namespace app {

class AnalyticsService {
public:
    // Replaced as a whole by the coordinator at start-up; empty until then.
    std::vector<std::shared_ptr<AnalyticsTracker>> analyticsTracers;

    // Hands the event to every tracker, in list order, before returning.
    void trackInAnalytics(const AnalyticsEvent& event);
};

// Reports through the process-wide service of Assembly.
void trackInAnalytics(const AnalyticsEvent& event);

} // namespace app
