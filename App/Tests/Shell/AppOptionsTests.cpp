#include "App/App/AppOptions.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(AppOptionsTests, OnlyTheWholeArgumentDisablesThePeriodicUpdate)
{
    const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
        {{"veltora"}, false},
        {{"veltora", "--disablePeriodicUpdate"}, true},
        {{"veltora", "-platform", "offscreen", "--disablePeriodicUpdate"}, true},
        {{"veltora", "--disablePeriodicUpdate=1"}, false},
        {{"veltora", "--disableperiodicupdate"}, false},
        {{"veltora", " --disablePeriodicUpdate"}, false},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(appOptions(arguments).disablePeriodicUpdate, expected);
    }
}

} // namespace
} // namespace app
