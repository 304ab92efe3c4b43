/*
 * Tests how ConfigurationProvider reads a Configuration.plist from a bundle rooted at a fresh
 * temporary directory. A successful read returns a Configuration of nine text settings. A failed
 * read throws ConfigurationError, whose message tells a missing or unreadable resource apart from
 * a missing or mistyped key. Each test writes the resource, or a broken form of it, and then
 * checks the value or the message. Building a ConfigurationProvider from a bad resource is
 * expected to end the process with the same message.
 */
#include "App/Config/ConfigurationProvider.h"

#include "Foundation/Bundle.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace app {
namespace {

using foundation::testing::TemporaryDirectory;

using foundation::PropertyList;

class ConfigurationTests : public ::testing::Test {
protected:
    // The members are initialised before SetUp runs, so dir already names the folder's path, and
    // each test starts with a bundle over an empty directory.
    void SetUp() override { bundle = std::make_shared<foundation::Bundle>(dir); }

    void writeResource(const PropertyList& root) const
    {
        // The write's result must test false for the test to go on. Each call replaces the file,
        // so a test can rewrite the resource several times.
        ASSERT_FALSE(root.xmlData().writeAtomically(dir / "Configuration.plist"));
    }

    // A dictionary that holds all nine required keys, each with a text value; the tests remove,
    // rename or retype one entry.
    static PropertyList::Dictionary complete()
    {
        return {{"apiHost", "file:///data/bundled"},
                {"baseURL", "https://www.example.org"},
                {"registrationURL", "https://join.example.org"},
                {"newRelicAPIKey", "monitoring-token"},
                {"encodingWheel", "ABC"},
                {"checksumWheel", "XYZ"},
                {"topFAQID", "GENERAL"},
                {"apiAuthorisationKey", "auth-key"},
                {"analyticsPlistName", "AnalyticsOptions"}};
    }

    // The message reading stops with, or "" when it succeeds.
    std::string failure() const
    {
        try {
            // Any other exception type escapes failure() and fails the test.
            ConfigurationProvider::read("Configuration", "plist", *bundle);
            return "";
        } catch (const ConfigurationError& error) {
            return error.what();
        }
    }

    // folder is declared before dir, so the reference binds to a path that has already been built.
    TemporaryDirectory folder;
    const std::filesystem::path& dir = folder.path();
    std::shared_ptr<foundation::Bundle> bundle;
};

// Both messages are compared in full, so any change to their wording breaks these tests.
constexpr const char* missingResource = "Build Error: Configuration .plist is missing.";
constexpr const char* missingKey = "Build Error: A required key in the configuration .plist is missing.";

TEST_F(ConfigurationTests, ReadsTheNineSettingsAndIgnoresOtherKeys)
{
    // An extra key with a number value and an empty text value are both accepted, so presence and
    // type are what count, not content.
    auto root = complete();
    root["somethingElse"] = PropertyList(42);
    root["topFAQID"] = PropertyList("");
    writeResource(root);

    // The positions follow the Configuration aggregate's field order; the empty seventh field is
    // topFAQID.
    const Configuration expected{"file:///data/bundled", "https://www.example.org", "https://join.example.org",
                                 "monitoring-token",     "ABC",
                                 "XYZ",                  "",
                                 "auth-key",             "AnalyticsOptions"};
    EXPECT_EQ(ConfigurationProvider::read("Configuration", "plist", *bundle), expected);
}

TEST_F(ConfigurationTests, EveryKeyMustBeATextUnderItsExactName)
{
    // Each name is tried three ways: removed, present only with a capitalised first letter (for
    // example "apiHost" becomes "ApiHost"), and present with a non-text value. All three must
    // report the missing-key message.
    const std::vector<std::string> names = {"apiHost",        "registrationURL", "baseURL",
                                            "newRelicAPIKey", "encodingWheel",   "checksumWheel",
                                            "topFAQID",       "apiAuthorisationKey", "analyticsPlistName"};
    const std::vector<std::pair<std::string, PropertyList>> wrongValues = {
        {"number", PropertyList(7)},
        {"boolean", PropertyList(true)},
        {"array", PropertyList(PropertyList::Array{PropertyList("text")})},
        {"dictionary", PropertyList(PropertyList::Dictionary{{"a", "b"}})},
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto absent = complete();
        // extract removes the entry but keeps its node, so the same value can be put back under
        // the capitalised name.
        const auto value = absent.extract(name);
        writeResource(absent);
        EXPECT_EQ(failure(), missingKey);

        auto otherCase = absent;
        std::string upper = name;
        upper[0] = static_cast<char>(std::toupper(upper[0]));
        otherCase[upper] = value.mapped();
        writeResource(otherCase);
        EXPECT_EQ(failure(), missingKey);

        for (const auto& [kind, wrong] : wrongValues) {
            SCOPED_TRACE(kind);
            auto mistyped = complete();
            mistyped[name] = wrong;
            writeResource(mistyped);
            EXPECT_EQ(failure(), missingKey);
        }
    }
}

TEST_F(ConfigurationTests, AResourceThatIsNotADictionaryIsMissing)
{
    // No file has been written yet in this test's fresh directory.
    EXPECT_EQ(failure(), missingResource) << "no file";

    writeResource(PropertyList(PropertyList::Array{PropertyList(complete())}));
    EXPECT_EQ(failure(), missingResource) << "array root";

    // A cut-off XML document with no closing tags; the trunc flag replaces whatever was written
    // before.
    std::ofstream(dir / "Configuration.plist", std::ios::trunc) << "<plist><dict><key>apiHost</key>";
    EXPECT_EQ(failure(), missingResource) << "malformed";

    std::string withNul = PropertyList(complete()).xmlData().toString();
    // Replaces the 8 characters of "auth-key" with 8 bytes that hold a NUL; the length argument
    // keeps the NUL inside the std::string.
    withNul.replace(withNul.find("auth-key"), 8, std::string("auth\0key", 8));
    // Binary mode writes the NUL byte unchanged.
    std::ofstream(dir / "Configuration.plist", std::ios::trunc | std::ios::binary) << withNul;
    EXPECT_EQ(failure(), missingResource) << "a text holding a NUL";
}

TEST_F(ConfigurationTests, ProviderStopsTheProgramWithTheMessage)
{
    // googletest's threadsafe style re-executes the test binary up to the death statement rather
    // than only forking the current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    writeResource(PropertyList(PropertyList::Array{}));
    // The second argument is a regular expression matched against the dying process's stderr, so
    // the dots are escaped.
    EXPECT_DEATH(ConfigurationProvider("Configuration", "plist", bundle), "Configuration \\.plist is missing\\.");

    auto root = complete();
    root["checksumWheel"] = PropertyList(29);
    writeResource(root);
    // A number for checksumWheel is a mistyped key, so the process must end with the missing-key
    // message.
    EXPECT_DEATH(ConfigurationProvider("Configuration", "plist", bundle), "A required key in the configuration");
}

} // namespace
} // namespace app
