#include "App/Shared/Extensions/SystemLocalizedString.h"

#include <gtest/gtest.h>

TEST(SystemLocalizedStringTests, FollowsThePreferredLanguagesWithEnglishAsDefault)
{
    const std::string title = "datasync.initial.alert.title";
    const std::string english = app::systemLocalizedString(title, {"en"});
    EXPECT_NE(english, title);
    EXPECT_FALSE(english.empty());
    // No table for these: English stands in.
    EXPECT_EQ(app::systemLocalizedString(title, {"xx-YY", "zz"}), english);
    EXPECT_EQ(app::systemLocalizedString(title, {"en-GB"}), english);
    EXPECT_EQ(app::systemLocalizedString(title, {}), english);
    // Names are never paths into the resources.
    EXPECT_EQ(app::systemLocalizedString(title, {"../en"}), english);
    EXPECT_EQ(app::systemLocalizedString("no.such.key", {"en"}), "no.such.key");
}
