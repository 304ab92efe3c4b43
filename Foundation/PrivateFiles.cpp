#include "Foundation/PrivateFiles.h"

#include "Foundation/Detail/LastError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace foundation {

namespace {

constexpr mode_t folderMode = 0700;
constexpr mode_t fileMode = 0600;

using detail::lastError;

} // namespace

std::error_code createPrivateDirectories(const std::filesystem::path& folder)
{
    if (folder.empty())
        return {};
    // The missing folders, innermost first.
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (auto step = folder; !step.empty() && !std::filesystem::exists(step, error); step = step.parent_path()) {
        missing.push_back(step);
        if (step == step.parent_path())
            break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // mkdir's mode passes through the umask; chmod below does not.
        if (::mkdir(it->c_str(), folderMode) != 0 && errno != EEXIST)
            return lastError();
        if (::chmod(it->c_str(), folderMode) != 0)
            return lastError();
    }
    if (!std::filesystem::is_directory(folder, error))
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    if (::chmod(folder.c_str(), folderMode) != 0)
        return lastError();
    return {};
}

std::error_code createPrivateFile(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, fileMode);
    if (fd < 0)
        return lastError();
    const int result = ::fchmod(fd, fileMode);
    const auto error = result == 0 ? std::error_code() : lastError();
    ::close(fd);
    return error;
}

std::error_code restrictToOwner(const std::filesystem::path& file)
{
    if (::chmod(file.c_str(), fileMode) != 0 && errno != ENOENT)
        return lastError();
    return {};
}

} // namespace foundation
