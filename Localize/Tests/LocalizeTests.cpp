/*
 * Exercises Localize against real files. Each test gets a temporary folder with two valid tables
 * and three files that must be left out. make() builds a fresh helper with its own UserDefaults
 * over the same defaults file, so a second make() behaves like a restart.
 */
#include "Localize/Localize.h"

#include "Foundation/Testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

using foundation::UserDefaults;
using foundation::testing::TemporaryDirectory;
using localize::ChangeSubscription;
using localize::Localize;

namespace {

class LocalizeTests : public ::testing::Test {
protected:
    LocalizeTests()
    {
        std::filesystem::create_directories(tables());
        write("en.json", R"({"home.title": "Home", "help.title": "Help"})");
        write("fr.json", R"({"home.title": "Accueil"})");
        // Cut-off JSON, a nested value and a non-JSON extension: none of these three may become a
        // language.
        write("broken.json", R"({"home.title": "Acc)");
        write("nested.json", R"({"home": {"title": "x"}})");
        write("notes.txt", R"({"home.title": "not a table"})");
    }

    std::filesystem::path tables() const { return directory.path() / "Localization"; }
    std::filesystem::path defaultsFile() const { return directory.path() / "defaults.plist"; }
    void write(const char* name, const char* text) const { std::ofstream(tables() / name) << text; }
    std::unique_ptr<Localize> make() const
    {
        return std::make_unique<Localize>(tables(), std::make_shared<UserDefaults>(defaultsFile()));
    }

    TemporaryDirectory directory;
};

} // namespace

TEST_F(LocalizeTests, OnlyWellFormedJsonTablesCountAsLanguages)
{
    // The languages come back in map order, and a folder that does not exist gives none instead of
    // throwing.
    EXPECT_EQ(make()->availableLanguages(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_TRUE(Localize(directory.path() / "nowhere", std::make_shared<UserDefaults>(defaultsFile()))
                    .availableLanguages()
                    .empty());
}

TEST_F(LocalizeTests, LooksUpTheCurrentLanguageAndFallsBackToTheKey)
{
    const auto localize = make();
    EXPECT_EQ(localize->currentLanguage(), "en");
    const struct {
        const char* language;
        const char* key;
        const char* expected;
    } cases[] = {
        {"en", "home.title", "Home"},
        {"en", "missing.key", "missing.key"},
        {"fr", "home.title", "Accueil"},
        {"fr", "help.title", "help.title"}, // no French text: the key, not the English text
        {"de", "home.title", "home.title"}, // no German table
    };
    for (const auto& c : cases) {
        // Setting "de" succeeds although it has no table; lookups then fall back to the key.
        localize->setCurrentLanguage(c.language);
        EXPECT_EQ(localize->localized(c.key), c.expected) << c.language << ' ' << c.key;
        EXPECT_EQ(localize->localized(c.key, c.language), c.expected) << c.language << ' ' << c.key;
    }
}

TEST_F(LocalizeTests, CurrentLanguageSurvivesARestartUntilReset)
{
    // The first helper is destroyed at once, so only the file carries the choice to the second.
    make()->setCurrentLanguage("fr");
    const auto restarted = make();
    EXPECT_EQ(restarted->currentLanguage(), "fr");
    EXPECT_EQ(restarted->localized("home.title"), "Accueil");
    restarted->resetCurrentLanguage();
    // Reset removed the key from the file, so a third start is back on the default.
    EXPECT_EQ(make()->currentLanguage(), "en");
}

TEST_F(LocalizeTests, ListenersHearEveryChangeUntilTheirSubscriptionEnds)
{
    const auto localize = make();
    std::vector<std::string> heard;
    ChangeSubscription subscription = localize->onLanguageChange([&](const std::string& language) {
        heard.push_back(language);
    });
    localize->setCurrentLanguage("fr");
    localize->setCurrentLanguage("fr"); // the same language again is still a notification
    localize->resetCurrentLanguage();
    // After reset the listener is gone, so the switch to "en" is not heard.
    subscription.reset();
    localize->setCurrentLanguage("en");
    EXPECT_EQ(heard, (std::vector<std::string>{"fr", "fr", "en"}));
}

// A full disk: the language that cannot be stored is not made current, so what the member sees
// is what the next start shows, and no listener hears of a change.
TEST_F(LocalizeTests, ALanguageThatCannotBeStoredLeavesTheCurrentOneAsItWas)
{
    const auto config = directory.path() / "config";
    auto defaults = std::make_shared<UserDefaults>(config / "defaults.plist");
    Localize localize(tables(), defaults);
    ASSERT_TRUE(localize.setCurrentLanguage("fr"));
    // A file where the config folder should be makes every later write of the defaults fail.
    std::filesystem::remove_all(config);
    std::ofstream(config) << "a file where the folder should be";
    std::vector<std::string> heard;
    ChangeSubscription subscription =
        localize.onLanguageChange([&](const std::string& language) { heard.push_back(language); });

    // The write fails, so the rollback restores "fr" in memory and nothing is notified.
    EXPECT_FALSE(localize.setCurrentLanguage("en"));
    EXPECT_EQ(localize.currentLanguage(), "fr");
    EXPECT_EQ(localize.localized("home.title"), "Accueil");
    EXPECT_TRUE(heard.empty());

    // Room again: the next write of the defaults keeps the language shown, not the refused one.
    std::filesystem::remove(config);
    // This write succeeds and rewrites the whole dictionary, which holds the restored "fr" rather
    // than the refused "en".
    defaults->set("other", "value");
    EXPECT_EQ(Localize(tables(), std::make_shared<UserDefaults>(config / "defaults.plist")).currentLanguage(), "fr");
}

TEST_F(LocalizeTests, AListenerMayEndAnotherDuringANotification)
{
    auto localize = make();
    int secondCalls = 0;
    ChangeSubscription second;
    // first subscribed earlier, so it has the lower id and runs first, ending second before its
    // turn comes.
    ChangeSubscription first = localize->onLanguageChange([&](const std::string&) { second.reset(); });
    second = localize->onLanguageChange([&](const std::string&) { ++secondCalls; });
    localize->setCurrentLanguage("fr");
    EXPECT_EQ(secondCalls, 0);

    // A subscription may outlive the helper.
    localize.reset();
    // The Listeners record went with the helper, so this cancel finds nothing to erase.
    first.reset();
}

TEST_F(LocalizeTests, StreamGivesTheCurrentLanguageThenEveryChangeUntilDisposed)
{
    std::shared_ptr<Localize> localize = make();
    localize->setCurrentLanguage("fr");
    std::vector<std::string> heard;
    bool completed = false;
    const auto stream = localize->currentLanguageStream();
    // Subscribing delivers "fr" at once, and each of the two switches to "en" is delivered too.
    rx::Disposable subscription = stream.subscribe([&](const std::string& language) { heard.push_back(language); });
    localize->setCurrentLanguage("en");
    localize->setCurrentLanguage("en");
    subscription.dispose();
    // Already disposed, so this change is not heard.
    localize->setCurrentLanguage("fr");
    EXPECT_EQ(heard, (std::vector<std::string>{"fr", "en", "en"}));

    // The stream holds the helper weakly.
    localize.reset();
    // With the helper gone, the subscription completes at once without a value, so heard keeps its
    // three entries.
    rx::Disposable late = stream.subscribe([&](const std::string& language) { heard.push_back(language); }, {},
                                           [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(heard.size(), 3u);
}
