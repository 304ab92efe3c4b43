/*
 * Turns the process arguments into launch options: each flag is true when some argument equals it
 * exactly, wherever it stands; every other argument is ignored.
 */
#include "App/App/AppOptions.h"

#include <algorithm>

namespace app {

AppOptions appOptions(const std::vector<std::string>& processArguments)
{
    const auto given = [&](const char* option) {
        return std::find(processArguments.begin(), processArguments.end(), option) != processArguments.end();
    };
    AppOptions options;
    options.disablePeriodicUpdate = given("--disablePeriodicUpdate");
    options.quitAtFirstFrame = given("--quitAtFirstFrame");
    return options;
}

} // namespace app
