#pragma once

#include <string_view>

namespace app {

// Stops the program with a message, for states ordinary use cannot recover from.
[[noreturn]] void fatalError(std::string_view message);

} // namespace app
