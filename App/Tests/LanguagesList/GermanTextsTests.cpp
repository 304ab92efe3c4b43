// Switching to German shows a German app only when the German table has every text: the
// localisation helper gives a key back, not the English text, when the table lacks it.
#include "Localize/Localize.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(GermanTextsTests, TheGermanTableHasATextForEveryEnglishKeyAndNoOther)
{
    const auto tables = localize::Localize::loadTables(std::filesystem::path(VELTORA_APP_RESOURCES) / "Localization");
    ASSERT_TRUE(tables.count("en") && tables.count("de"));
    const auto& english = tables.at("en");
    const auto& german = tables.at("de");
    for (const auto& [key, text] : english) {
        const auto found = german.find(key);
        EXPECT_TRUE(found != german.end() && !found->second.empty()) << key;
    }
    for (const auto& [key, text] : german)
        EXPECT_TRUE(english.count(key)) << key << " is not an English key";
}

}  // namespace
