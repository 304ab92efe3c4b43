#pragma once

#include <string>
#include <string_view>

namespace external {

// The SHA-1 digest of `bytes` as 40 lower-case hex digits. Only for the pass manifest, whose
// format asks for it; nothing here relies on SHA-1 for security.
std::string sha1Hex(std::string_view bytes);

} // namespace external
