#include "Foundation/ProcessInfo.h"

namespace foundation {

ProcessInfo& ProcessInfo::processInfo()
{
    static ProcessInfo instance;
    return instance;
}

void ProcessInfo::setArguments(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc && argv && argv[i]; ++i)
        arguments.emplace_back(argv[i]);
    setArguments(std::move(arguments));
}

void ProcessInfo::setArguments(std::vector<std::string> arguments)
{
    std::lock_guard lock(mutex_);
    arguments_ = std::move(arguments);
}

std::vector<std::string> ProcessInfo::arguments() const
{
    std::lock_guard lock(mutex_);
    return arguments_;
}

} // namespace foundation
