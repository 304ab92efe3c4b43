#pragma once

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/AnalyticsTracker.h"
#include "App/Analytics/Assembly.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app::testing {

// Records every analytics event as "name" or "name:param=value,..." while it lives, as the only
// tracker of the process-wide analytics service.
class AnalyticsRecorder {
public:
    AnalyticsRecorder() : previous_(Assembly::analyticsService().analyticsTracers)
    {
        Assembly::analyticsService().analyticsTracers = {tracker_};
    }
    ~AnalyticsRecorder() { Assembly::analyticsService().analyticsTracers = previous_; }
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    const std::vector<std::string>& events() const { return tracker_->events; }
    void clear() { tracker_->events.clear(); }
    // Also hands each event's line to `also`, for a test that orders events among other effects.
    void alsoTo(std::function<void(const std::string&)> also) { tracker_->also = std::move(also); }

private:
    struct Tracker final : AnalyticsTracker {
        std::vector<std::string> events;
        std::function<void(const std::string&)> also;
        void track(const AnalyticsEvent& event) override
        {
            std::string line = event.name();
            const auto params = event.params();
            std::string separator = ":";
            for (const auto& [key, value] : params) {
                line += separator + key + "=" + value;
                separator = ",";
            }
            if (also)
                also(line);
            events.push_back(line);
        }
    };

    std::shared_ptr<Tracker> tracker_ = std::make_shared<Tracker>();
    std::vector<std::shared_ptr<AnalyticsTracker>> previous_;
};

}  // namespace app::testing
