#include "App/Analytics/StandInPackages.h"

#include "Foundation/PrivateFiles.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace app {

namespace {

// The XDG data home of the user, our folder in it.
std::filesystem::path userDataDirectory()
{
    std::filesystem::path base;
    // XDG_DATA_HOME is used only when it is an absolute path; otherwise HOME/.local/share is used,
    // and failing that the temporary directory. Example: with XDG_DATA_HOME unset and
    // HOME=/home/u, the base is /home/u/.local/share.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / "veltora";
}

} // namespace

EventLog::EventLog(std::filesystem::path file) : file_(std::move(file)) {}

void EventLog::append(const std::string& name, const AnalyticsParams& parameters) const
{
    if (file_.has_parent_path() && foundation::createPrivateDirectories(file_.parent_path())) {
        return;
    }
    nlohmann::json entry = {{"name", name}, {"parameters", parameters}};
    // Replacement keeps a line even when a value is not valid UTF-8.
    const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // O_APPEND makes each write land at the current end of the file. A newly created file gets
    // mode 0600, less the umask, and O_CLOEXEC keeps the descriptor from being inherited across
    // exec.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    // One write per line, so that concurrent writers never interleave within a line.
    [[maybe_unused]] const auto written = ::write(fd, line.data(), line.size());
    ::close(fd);
}

UsageAnalyticsPackage::UsageAnalyticsPackage(std::filesystem::path logFile) : log_(std::move(logFile)) {}

UsageAnalyticsPackage& UsageAnalyticsPackage::shared()
{
    // The package is allocated on the heap and its pointer is never deleted, so it survives static
    // destruction; the log path is fixed on the first call.
    static auto* const package = new UsageAnalyticsPackage(userDataDirectory() / "analytics-events.jsonl");
    return *package;
}

void UsageAnalyticsPackage::configure(const AnalyticsOptions& options)
{
    // A later call replaces the stored options.
    options_ = options;
}

void UsageAnalyticsPackage::logEvent(const std::string& name, const AnalyticsParams& parameters)
{
    if (isConfigured()) {
        log_.append(name, parameters);
    }
}

MonitoringPackage::MonitoringPackage(std::filesystem::path logFile) : log_(std::move(logFile)) {}

MonitoringPackage& MonitoringPackage::shared()
{
    static auto* const package = new MonitoringPackage(userDataDirectory() / "monitoring-breadcrumbs.jsonl");
    return *package;
}

void MonitoringPackage::start(const std::string& applicationToken)
{
    // Calling start again replaces the token, and started_ stays true.
    applicationToken_ = applicationToken;
    started_ = true;
}

void MonitoringPackage::recordBreadcrumb(const std::string& name, const AnalyticsParams& attributes)
{
    if (started_) {
        log_.append(name, attributes);
    }
}

} // namespace app
