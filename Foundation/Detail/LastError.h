#pragma once

#include <cerrno>
#include <system_error>

namespace foundation::detail {

// The error of the system call that just failed.
inline std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

}  // namespace foundation::detail
