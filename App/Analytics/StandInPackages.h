#pragma once

#include "App/Analytics/AnalyticsEvent.h"

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Appends each entry as one JSON line: {"name": ..., "parameters": {...}}.
class EventLog {
public:
    explicit EventLog(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    // Creates the folder when needed; a failed write loses the entry and nothing else.
    void append(const std::string& name, const AnalyticsParams& parameters) const;

private:
    std::filesystem::path file_;
};

// The options the usage-analytics package is configured with.
struct AnalyticsOptions {
    std::string appID;
    std::string apiKey;
};

// Our stand-in for the usage-analytics package. Events logged before it is configured are
// dropped, as the package would.
class UsageAnalyticsPackage {
public:
    explicit UsageAnalyticsPackage(std::filesystem::path logFile);
    // The process's package, logging to analytics-events.jsonl in the user's data directory.
    static UsageAnalyticsPackage& shared();

    void configure(const AnalyticsOptions& options);
    bool isConfigured() const { return options_.has_value(); }
    void logEvent(const std::string& name, const AnalyticsParams& parameters);

private:
    EventLog log_;
    std::optional<AnalyticsOptions> options_;
};

// Our stand-in for the application-monitoring package. It keeps the application token in
// memory only; breadcrumbs recorded before it is started are dropped, as the package would.
class MonitoringPackage {
public:
    explicit MonitoringPackage(std::filesystem::path logFile);
    // The process's package, logging to monitoring-breadcrumbs.jsonl in the user's data directory.
    static MonitoringPackage& shared();

    void start(const std::string& applicationToken);
    bool isStarted() const { return started_; }
    void recordBreadcrumb(const std::string& name, const AnalyticsParams& attributes);

private:
    EventLog log_;
    std::string applicationToken_;
    bool started_ = false;
};

} // namespace app
