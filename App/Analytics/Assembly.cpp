#include "App/Analytics/Assembly.h"

#include "App/Analytics/AnalyticsService.h"

namespace app::Assembly {

AnalyticsService& analyticsService()
{
    // Never destroyed: trackers may still report while static objects are torn down.
    static auto* const service = new AnalyticsService();
    return *service;
}

} // namespace app::Assembly
