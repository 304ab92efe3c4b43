#pragma once

#include "App/Analytics/AnalyticsTracker.h"
#include "App/Analytics/StandInPackages.h"

#include <memory>
#include <optional>
#include <string>

namespace foundation {
class Bundle;
}

namespace app {

// What the tracker needs of the usage-analytics package.
class FirebaseAnalytics {
public:
    virtual ~FirebaseAnalytics() = default;
    virtual void configure(const AnalyticsOptions& options) = 0;
    virtual void logEvent(const std::string& name, const AnalyticsParams& parameters) = 0;
};

// Makes the usage-analytics package's calls unchanged.
class FirebaseAdapter final : public FirebaseAnalytics {
public:
    FirebaseAdapter();
    explicit FirebaseAdapter(UsageAnalyticsPackage& package);

    void configure(const AnalyticsOptions& options) override;
    void logEvent(const std::string& name, const AnalyticsParams& parameters) override;

private:
    UsageAnalyticsPackage& package_;
};

// The package's options from the property-list resource `name` of the bundle: a dictionary
// with the texts "appID" and "apiKey". None when the resource is missing or unreadable.
std::optional<AnalyticsOptions> analyticsOptions(const std::string& name, const foundation::Bundle& bundle);

// Feeds the usage-analytics package, which it configures once from the options resource;
// stops the program when that resource cannot be read.
class FirebaseTracker final : public AnalyticsTracker {
public:
    explicit FirebaseTracker(const std::string& analyticsPlistName,
                             std::shared_ptr<FirebaseAnalytics> firebase = std::make_shared<FirebaseAdapter>(),
                             std::shared_ptr<const foundation::Bundle> bundle = nullptr);

    // Adds "action" and "screen_name" defaults for the package when the event has no such key.
    void track(const AnalyticsEvent& event) override;

private:
    std::shared_ptr<FirebaseAnalytics> firebase_;
};

} // namespace app
