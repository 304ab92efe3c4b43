#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace foundation {

// Facts about the running process. main() hands over its arguments first thing.
class ProcessInfo {
public:
    static ProcessInfo& processInfo();

    void setArguments(int argc, const char* const* argv);
    void setArguments(std::vector<std::string> arguments);
    // The program name first, then the launch arguments; empty until set.
    std::vector<std::string> arguments() const;

private:
    ProcessInfo() = default;

    mutable std::mutex mutex_;
    std::vector<std::string> arguments_;
};

} // namespace foundation
