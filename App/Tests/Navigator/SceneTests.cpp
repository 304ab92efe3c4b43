// Tabs and their raw values, and the scene error.
#include "App/UI/Navigator/SceneError.h"
#include "App/UI/Navigator/Tab.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using app::SceneError;
using app::Tab;
}  // namespace

TEST(TabTests, OnlyZeroToThreeMakeATabAndAllTabsAreInRawValueOrder)
{
    // Every raw value below 0 or above 3 gives no tab; each raw value that does give a tab
    // converts back to that same raw value.
    const std::pair<int, std::optional<Tab>> cases[] = {
        {-1, std::nullopt}, {0, Tab::home}, {1, Tab::card}, {2, Tab::help}, {3, Tab::account}, {4, std::nullopt},
        {100, std::nullopt},
    };
    for (const auto& [raw, tab] : cases) {
        EXPECT_EQ(app::tabFromRawValue(raw), tab) << raw;
        if (tab) {
            EXPECT_EQ(app::rawValue(*tab), raw);
        }
    }
    // allTabs holds the four tabs in raw value order, 0 to 3.
    EXPECT_EQ(app::allTabs, (std::array<Tab, 4>{Tab::home, Tab::card, Tab::help, Tab::account}));
}

TEST(SceneErrorTests, DescribesEachCaseAndComparesByCase)
{
    // Descriptions are compared exactly, character for character.
    const std::pair<SceneError::Case, std::string> cases[] = {
        {SceneError::Case::offerDetailSceneUnavailable, "Offer Detail Scene Unavailable"},
        {SceneError::Case::offerListSceneUnavailable, "Offers List Scene Unavailable"},
        {SceneError::Case::unavailable, "Unavailble Scene"},
    };
    for (const auto& [errorCase, description] : cases) {
        const SceneError error(errorCase);
        EXPECT_EQ(error.what(), description);
        // Every pair of cases is compared, so equality and equal hashes both hold exactly when the
        // two cases match, and never across these three.
        for (const auto& [other, unused] : cases) {
            EXPECT_EQ(error == SceneError(other), errorCase == other);
            EXPECT_EQ(std::hash<SceneError>()(error) == std::hash<SceneError>()(SceneError(other)), errorCase == other);
        }
    }
}
