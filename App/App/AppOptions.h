#pragma once

#include <string>
#include <vector>

namespace app {

// Launch options, read from the process arguments.
struct AppOptions {
    bool disablePeriodicUpdate = false;
};

// Only a whole, case-sensitive "--disablePeriodicUpdate" argument counts.
AppOptions appOptions(const std::vector<std::string>& processArguments);

} // namespace app
