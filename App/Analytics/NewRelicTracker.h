#pragma once

#include "App/Analytics/AnalyticsTracker.h"

#include <memory>
#include <string>

namespace app {

class MonitoringPackage;

// What the tracker needs of the application-monitoring package.
class NewRelicIntegration {
public:
    virtual ~NewRelicIntegration() = default;
    virtual void recordBreadcrumb(const std::string& name, const AnalyticsParams& attributes) = 0;
};

// Makes the monitoring package's calls unchanged.
class NewRelicAdapter final : public NewRelicIntegration {
public:
    NewRelicAdapter();
    explicit NewRelicAdapter(MonitoringPackage& package);

    static void start(const std::string& withApplicationToken);

    void recordBreadcrumb(const std::string& name, const AnalyticsParams& attributes) override;

private:
    MonitoringPackage& package_;
};

// Records every event as a breadcrumb; keys the package reserves get an "app_" prefix.
class NewRelicTracker final : public AnalyticsTracker {
public:
    explicit NewRelicTracker(std::shared_ptr<NewRelicIntegration> newRelic = std::make_shared<NewRelicAdapter>());

    void track(const AnalyticsEvent& event) override;

private:
    std::shared_ptr<NewRelicIntegration> newRelic_;
};

} // namespace app
