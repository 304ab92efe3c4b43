#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace external {

// Writes "external: <message>" as one line on standard error, the way every problem the library
// does not pass on is told. Messages quote documents of the data source, so bytes that are not
// UTF-8 and control characters are written escaped: a document cannot garble or forge the log.
void report(std::string_view message);

// The message of `error` (what() of a std::exception), to be reported.
std::string describe(const std::exception_ptr& error);

} // namespace external
