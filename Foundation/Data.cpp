#include "Foundation/Data.h"

#include "Foundation/Detail/LastError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <random>
#include <unistd.h>

namespace foundation {

namespace {

using detail::lastError;

// Closes the descriptor and removes the temporary file unless the write went through.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!committed_)
            ::unlink(path_.c_str());
    }
    int& fd() { return fd_; }
    const std::filesystem::path& path() const { return path_; }
    void commit() { committed_ = true; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool committed_ = false;
};

} // namespace

Data::Data(const void* bytes, std::size_t count)
{
    append(bytes, count);
}

void Data::append(const void* bytes, std::size_t count)
{
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    bytes_.insert(bytes_.end(), first, first + count);
}

std::optional<Data> Data::contentsOfFile(const std::filesystem::path& path, std::error_code* error)
{
    return contentsOfFile(path, std::numeric_limits<std::size_t>::max(), error);
}

std::optional<Data> Data::contentsOfFile(const std::filesystem::path& path, std::size_t maxBytes, std::error_code* error)
{
    std::error_code ignored;
    std::error_code& failure = error ? *error : ignored;
    failure.clear();
    // Non-blocking, so that opening a FIFO returns at once and the check below refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        failure = lastError();
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        failure = std::make_error_code(std::errc::invalid_argument);
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        failure = std::make_error_code(std::errc::file_too_large);
        ::close(fd);
        return std::nullopt;
    }
    Data data;
    data.bytes_.reserve(static_cast<std::size_t>(status.st_size));
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            failure = lastError();
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0)
            break;
        // The file may grow while it is read.
        if (data.size() + static_cast<std::size_t>(count) > maxBytes) {
            failure = std::make_error_code(std::errc::file_too_large);
            ::close(fd);
            return std::nullopt;
        }
        data.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return data;
}

std::error_code Data::writeAtomically(const std::filesystem::path& path) const
{
    std::random_device random;
    auto name = path.filename().string() + ".tmp-" + std::to_string(random());
    TemporaryFile temporary(path.parent_path() / name);
    temporary.fd() = ::open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (temporary.fd() < 0)
        return lastError();
    for (std::size_t written = 0; written < bytes_.size();) {
        const ssize_t count = ::write(temporary.fd(), bytes_.data() + written, bytes_.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return lastError();
        written += static_cast<std::size_t>(count);
    }
    if (::fsync(temporary.fd()) != 0)
        return lastError();
    if (::rename(temporary.path().c_str(), path.c_str()) != 0)
        return lastError();
    temporary.commit();
    // Make the rename itself durable.
    const auto directory = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    if (const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

} // namespace foundation
