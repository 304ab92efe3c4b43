#include "App/App/AppOptions.h"

#include <algorithm>

namespace app {

AppOptions appOptions(const std::vector<std::string>& processArguments)
{
    AppOptions options;
    options.disablePeriodicUpdate =
        std::find(processArguments.begin(), processArguments.end(), "--disablePeriodicUpdate") != processArguments.end();
    return options;
}

} // namespace app
