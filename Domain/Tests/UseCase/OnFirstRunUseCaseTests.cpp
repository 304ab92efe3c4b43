/*
 * Checks that OnFirstRunUseCase does its first-run work only while the defaults file holds no
 * isFirstRun value. That work is choosing a language from the device's preferences, clearing the
 * stored username and logging out. Each test gets a temporary folder for the defaults file and
 * sets preference variables in the environment. openDefaults makes a new UserDefaults over the
 * same file on each call, so reading back shows what reached the disk. The last test also writes
 * defaults files that cannot be read and checks how the run recovers.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Domain/UseCase/OnFirstRunUseCase.h"
#include "Foundation/Testing/TemporaryDirectory.h"

namespace domain {
namespace {

using Strings = std::vector<std::string>;

struct FirstRunRig : test::ServicesRig {
    FirstRunRig() {
        // The device's preferences: these three, most preferred first.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        // The expected query is fr-CA, de, de-DE. This shows that the LANGUAGE entries come first
        // and LC_ALL comes last, with underscores turned into hyphens.
        setenv("LANGUAGE", "fr_CA:de", 1);
        services->localization->onSupportedLanguage = [](const Strings&) { return Language("fr"); };
        services->authentication->storedUsername = "member";
    }

    // Each call opens the file anew and does not reuse an instance, so an assertion made through
    // it checks what is stored on disk.
    std::shared_ptr<foundation::UserDefaults> openDefaults() const {
        return std::make_shared<foundation::UserDefaults>(folder.path() / "defaults.plist");
    }

    foundation::testing::TemporaryDirectory folder;
};

TEST(OnFirstRunUseCaseTests, TheFirstRunMarksItselfPicksTheLanguageAndSignsOut) {
    FirstRunRig rig;
    OnFirstRunUseCase(rig.services, rig.openDefaults()).prepareSystemForUse();

    EXPECT_EQ(rig.calls(), (Strings{"localization.supportedLanguage(fr-CA,de,de-DE)", "localization.setCurrentLanguage(fr)",
                                    "auth.setUsername(nil)", "auth.logout"}));
    EXPECT_EQ(rig.services->authentication->storedUsername, std::nullopt);
    const auto mark = rig.openDefaults()->object("isFirstRun");
    ASSERT_TRUE(mark.has_value()) << "the mark reached the file";
    // The mark is stored as the integer 1.
    EXPECT_EQ(*mark, foundation::PropertyList(std::int64_t{1}));
}

TEST(OnFirstRunUseCaseTests, LaterRunsDoNothing) {
    FirstRunRig rig;
    OnFirstRunUseCase first(rig.services, rig.openDefaults());
    first.prepareSystemForUse();
    rig.services->log->clear();

    first.prepareSystemForUse();
    OnFirstRunUseCase(rig.services, rig.openDefaults()).prepareSystemForUse();
    EXPECT_TRUE(rig.calls().empty());
}

TEST(OnFirstRunUseCaseTests, AnyStoredValueMeansTheFirstRunIsOver) {
    // Any value under the key counts, even 0, false or "no", and the value found is not rewritten.
    for (const auto& stored : {foundation::PropertyList(std::int64_t{0}), foundation::PropertyList(false),
                               foundation::PropertyList("no")}) {
        FirstRunRig rig;
        rig.openDefaults()->set("isFirstRun", stored);
        OnFirstRunUseCase(rig.services, rig.openDefaults()).prepareSystemForUse();
        EXPECT_TRUE(rig.calls().empty());
        EXPECT_EQ(rig.openDefaults()->object("isFirstRun"), stored) << "the mark is left as it was";
    }
}

// Preferences that cannot be read are set aside with the mark and the chosen language in them. The
// language follows the device's preferences again; while the store holds what an earlier run put
// there the member stays signed in, and their codes, visits and tokens stay; over an empty store the
// whole first run is made.
TEST(OnFirstRunUseCaseTests, UnreadableDefaultsOverAStoreAnEarlierRunFilledOnlyChooseTheLanguageAgain)
{
    using namespace std::string_literals;
    std::string lists;
    // Each wrap adds 15 characters ("<array>" plus "</array>"), so the loop stops at 300 levels of
    // nesting.
    while (lists.size() < 300 * 15)
        lists = "<array>" + lists + "</array>";
    const auto tooDeep = "<plist version=\"1.0\"><dict><key>deep</key>" + lists + "</dict></plist>";
    const struct {
        const char* name;
        std::optional<std::string> content;  // none: a folder where the file should be
    } broken[] = {
        {"empty", ""s},
        {"binary", "bplist00\xff\xfe\x00\x01garbage\x80"s},
        {"NUL in a text", "<plist version=\"1.0\"><dict><key>language</key><string>f\0r</string></dict></plist>"s},
        {"too deep", tooDeep},
        {"a folder", std::nullopt},
    };
    for (const auto& file : broken) {
        for (const bool storeHoldsData : {true, false}) {
            SCOPED_TRACE(std::string(file.name) + (storeHoldsData ? ", store filled" : ", store empty"));
            FirstRunRig rig;
            // The update service's first-update flag stands for an empty store. A store that is
            // not on its first update holds data from an earlier run.
            rig.services->update->firstUpdate = !storeHoldsData;
            const auto path = rig.folder.path() / "defaults.plist";
            if (file.content)
                std::ofstream(path, std::ios::binary) << *file.content;
            else
                std::filesystem::create_directory(path);

            OnFirstRunUseCase(rig.services, rig.openDefaults()).prepareSystemForUse();
            // The unreadable file is moved aside to defaults.plist.corrupt, and a new file is
            // written in its place.
            EXPECT_TRUE(std::filesystem::exists(rig.folder.path() / "defaults.plist.corrupt"));
            const Strings language{"localization.supportedLanguage(fr-CA,de,de-DE)",
                                   "localization.setCurrentLanguage(fr)"};
            Strings expected = language;
            // Sign-out is added only over an empty store. Over a filled store the stored username
            // "member" is kept.
            if (!storeHoldsData)
                expected.insert(expected.end(), {"auth.setUsername(nil)", "auth.logout"});
            EXPECT_EQ(rig.calls(), expected);
            EXPECT_EQ(rig.services->authentication->storedUsername,
                      storeHoldsData ? std::optional<std::string>("member") : std::nullopt);
            EXPECT_TRUE(rig.openDefaults()->object("isFirstRun").has_value()) << "marked for the next launch";
        }
    }
}

}  // namespace
}  // namespace domain
