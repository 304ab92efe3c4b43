/*
 * The interface every tracker implements; the service calls track() once per event.
 */
#pragma once

#include "App/Analytics/AnalyticsEvent.h"

namespace app {

class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;
    virtual void track(const AnalyticsEvent& event) = 0;
};

} // namespace app
