/*
 * Writes "Fatal error: " and the message to standard error, flushes it, then aborts.
 */
#include "App/Config/FatalError.h"

#include <cstdio>
#include <cstdlib>

namespace app {

void fatalError(std::string_view message)
{
    // The %.*s format bounds the print by size, since a string_view need not end in a null.
    std::fprintf(stderr, "Fatal error: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

} // namespace app
