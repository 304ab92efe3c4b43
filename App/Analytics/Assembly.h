#pragma once

namespace app {

class AnalyticsService;

// Process-wide objects, created on first use.
namespace Assembly {
AnalyticsService& analyticsService();
} // namespace Assembly

} // namespace app
