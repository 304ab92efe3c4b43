#include "External/Report.h"

#include "Foundation/Unicode.h"

#include <cstdio>

namespace external {

void report(std::string_view message)
{
    const auto line = "external: " + foundation::unicode::printable(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string describe(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
    }
    return "unknown error";
}

} // namespace external
