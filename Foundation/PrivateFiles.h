#pragma once

// The app's folders hold the member's data, so who can read them must not depend on the umask.

#include <filesystem>
#include <system_error>

namespace foundation {

// Creates `folder` and its missing parents with mode 0700 and sets `folder` itself to 0700 when
// it already exists (earlier versions made it with the umask's mode).
std::error_code createPrivateDirectories(const std::filesystem::path& folder);

// Creates `file` empty when it does not exist; sets it to 0600 either way.
std::error_code createPrivateFile(const std::filesystem::path& file);

// Sets `file` to 0600 when it exists; a missing file is no error.
std::error_code restrictToOwner(const std::filesystem::path& file);

} // namespace foundation
