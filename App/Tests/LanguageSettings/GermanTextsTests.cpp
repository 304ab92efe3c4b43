// Switching to German shows a German app only when the German table has every text: the
// localisation helper gives a key back, not the English text, when the table lacks it.
#include "Localize/Localize.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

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

// The account row that opens a screen reads as that screen's title, in every language.
TEST(GermanTextsTests, ARowReadsAsTheTitleOfTheScreenItOpens)
{
    const auto tables = localize::Localize::loadTables(std::filesystem::path(VELTORA_APP_RESOURCES) / "Localization");
    const std::pair<const char*, const char*> rows[] = {{"visithistory.button", "visitHistory.title"},
                                                        {"account.option.language", "languages.title"}};
    for (const char* language : {"en", "de"}) {
        const auto& table = tables.at(language);
        for (const auto& [row, screen] : rows)
            EXPECT_EQ(table.at(row), table.at(screen)) << language << " " << row;
    }
}

}  // namespace
