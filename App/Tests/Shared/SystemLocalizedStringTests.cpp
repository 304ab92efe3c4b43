/*
 * Checks that app::systemLocalizedString picks its text using the preferred-language list it is
 * passed, not the Localize object's current language. When no table holds the key, it returns the
 * key itself. The tables sit in a Localize backed by a defaults file in a temporary folder, which
 * is removed at the end.
 */
#include "App/Shared/Extensions/SystemLocalizedString.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(SystemLocalizedStringTests, FollowsThePreferredLanguagesNotTheAppsChoice)
{
    const auto folder = std::filesystem::temp_directory_path() / "system-localized-string-tests";
    std::filesystem::create_directories(folder);
    auto defaults = std::make_shared<foundation::UserDefaults>(folder / "defaults.plist");
    localize::Localize tables(localize::Tables{{"en", {{"title", "Something went wrong"}}},
                                               {"fr", {{"title", "Un problème est survenu"}}}},
                              defaults);
    tables.setCurrentLanguage("en");  // the app's choice plays no part

    struct Case {
        std::vector<std::string> preferred;
        std::string expected;
    };
    // The list is tried in order. "de" has no table, so {"de", "fr"} reaches French, while a list
    // with no match or an empty list gives the English text.
    const Case cases[] = {
        {{"fr-CA", "en"}, "Un problème est survenu"},  // base language of a regional tag
        {{"fr"}, "Un problème est survenu"},
        {{"de", "fr"}, "Un problème est survenu"},
        {{"de"}, "Something went wrong"},  // no table: the default language
        {{}, "Something went wrong"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::systemLocalizedString("title", c.preferred, tables), c.expected);
    // A key absent from the chosen table comes back unchanged, so callers see the key instead of
    // an empty string.
    EXPECT_EQ(app::systemLocalizedString("missing.key", {"fr"}, tables), "missing.key");
    std::filesystem::remove_all(folder);
}
