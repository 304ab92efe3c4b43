#include "Foundation/Bundle.h"
#include "Foundation/Locale.h"
#include "Foundation/ProcessInfo.h"
#include "Foundation/Testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using foundation::testing::TemporaryDirectory;
using foundation::Bundle;
using foundation::Locale;
using foundation::PropertyList;
using foundation::ProcessInfo;

TEST(BundleTests, FindsResourcesAndReadsInformationKeys)
{
    TemporaryDirectory directory;
    const auto root = directory.path() / "Resources";
    std::filesystem::create_directories(root / "Localization");
    std::ofstream(root / "Configuration.plist") << "x";
    std::ofstream(root / "Localization" / "en.json") << "{}";
    std::ofstream(root / "LICENSE") << "x";
    std::ofstream(directory.path() / "secret.plist") << "x";
    const PropertyList info = PropertyList::Dictionary{{"CFBundleShortVersionString", "1.4.2"}};
    ASSERT_FALSE(info.xmlData().writeAtomically(root / "Info.plist"));

    const Bundle bundle(root.string() + "/");
    EXPECT_EQ(bundle.pathForResource("Configuration", "plist"), root / "Configuration.plist");
    EXPECT_EQ(bundle.pathForResource("en", "json", "Localization"), root / "Localization" / "en.json");
    EXPECT_EQ(bundle.pathForResource("LICENSE", ""), root / "LICENSE");
    EXPECT_FALSE(bundle.pathForResource("Missing", "plist"));
    EXPECT_FALSE(bundle.pathForResource("Localization", ""));     // a folder is no resource
    for (const auto& [name, subdirectory] : std::map<std::string, std::string>{
             {"../secret", ""}, {"/etc/passwd", ""}, {"secret", ".."}, {"Localization/../../secret", ""}})
        EXPECT_FALSE(bundle.pathForResource(name, "plist", subdirectory)) << name << " in " << subdirectory;

    ASSERT_NE(bundle.objectForInfoDictionaryKey("CFBundleShortVersionString"), nullptr);
    EXPECT_EQ(*bundle.objectForInfoDictionaryKey("CFBundleShortVersionString")->get<std::string>(), "1.4.2");
    EXPECT_EQ(Bundle(directory.path()).infoDictionary().size(), 0u);
}

TEST(ProcessInfoTests, KeepsTheArgumentsMainHandsOver)
{
    const char* argv[] = {"veltora", "--disablePeriodicUpdate", nullptr};
    ProcessInfo::processInfo().setArguments(2, argv);
    EXPECT_EQ(ProcessInfo::processInfo().arguments(),
              (std::vector<std::string>{"veltora", "--disablePeriodicUpdate"}));
}

TEST(LocaleTests, PreferredLanguagesComeFromTheLocaleEnvironment)
{
    using Environment = std::map<std::string, std::string>;
    const struct {
        Environment environment;
        std::vector<std::string> expected;
    } cases[] = {
        {{{"LANG", "en_GB.UTF-8"}}, {"en-GB"}},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr-FR"}},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "de_DE@euro"}}, {"de-DE"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:en_GB::de_DE"}}, {"fr", "en-GB", "de-DE"}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, {}}, // LANGUAGE does not apply under C
        {{{"LANG", "POSIX"}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const auto lookup = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt : std::optional(found->second);
        };
        EXPECT_EQ(Locale::preferredLanguages(lookup), c.expected);
    }
}
