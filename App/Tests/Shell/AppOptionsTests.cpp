/*
 * Checks that appOptions sets each flag only when an argument is exactly the option's spelling. A
 * different letter case, a leading space or an "=1" suffix leaves the flag false. Unrelated
 * arguments before it, such as a "-platform offscreen" pair, don't interfere, and both flags can
 * be set together.
 */
#include "App/App/AppOptions.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(AppOptionsTests, OnlyTheWholeArgumentSetsAnOption)
{
    // One row per command line, giving the arguments and the two flag values that appOptions must
    // produce from them.
    struct Case {
        std::vector<std::string> arguments;
        bool disablePeriodicUpdate;
        bool quitAtFirstFrame;
    };
    const std::vector<Case> cases = {
        {{"veltora"}, false, false},
        {{"veltora", "--disablePeriodicUpdate"}, true, false},
        {{"veltora", "-platform", "offscreen", "--disablePeriodicUpdate"}, true, false},
        {{"veltora", "--disablePeriodicUpdate=1"}, false, false},
        {{"veltora", "--disableperiodicupdate"}, false, false},
        {{"veltora", " --disablePeriodicUpdate"}, false, false},
        {{"veltora", "--quitAtFirstFrame"}, false, true},
        {{"veltora", "--quitAtFirstFrame", "--disablePeriodicUpdate"}, true, true},
        {{"veltora", "--quitatfirstframe", "--quitAtFirstFrame=1"}, false, false},
    };
    for (const auto& c : cases) {
        // Prints the argument vector with any failure, so the failing row is visible.
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        // appOptions is called once for each flag, and each call parses the same vector.
        EXPECT_EQ(appOptions(c.arguments).disablePeriodicUpdate, c.disablePeriodicUpdate);
        EXPECT_EQ(appOptions(c.arguments).quitAtFirstFrame, c.quitAtFirstFrame);
    }
}

} // namespace
} // namespace app
