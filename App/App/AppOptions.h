#pragma once

#include <string>
#include <vector>

namespace app {

// Launch options, read from the process arguments.
struct AppOptions {
    bool disablePeriodicUpdate = false;
    // Ends the program once its window has drawn the first frame, so that launching can be
    // timed from outside as a whole process (benchmarks only).
    bool quitAtFirstFrame = false;
};

// Only a whole, case-sensitive "--disablePeriodicUpdate" or "--quitAtFirstFrame" argument counts.
AppOptions appOptions(const std::vector<std::string>& processArguments);

} // namespace app
