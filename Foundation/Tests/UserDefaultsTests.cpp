/*
 * Drives UserDefaults against real files in a fresh temporary directory, usually by writing
 * through one instance and reading back through a second one opened on the same path. The cases
 * cover each value kind surviving a reopen, owner-only modes on the file and its folder, typed
 * getters falling back on absent or mismatched values, whole-file replacement, setting an
 * unreadable file aside as a ".corrupt" sibling, failed writes, refused values, and where the
 * shared standard store lives.
 */
#include "Foundation/UserDefaults.h"
#include "Foundation/Testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

using foundation::testing::TemporaryDirectory;
using foundation::Data;
using foundation::Date;
using foundation::PropertyList;
using foundation::UserDefaults;

TEST(UserDefaultsTests, EveryKindOfValueSurvivesReopening)
{
    TemporaryDirectory directory;
    const auto file = directory.path() / "app" / "UserDefaults.plist";
    // The .125 fraction checks that sub-second precision survives the round trip; 0.125 is exact
    // in binary, so plain equality can be used.
    const Date when = Date::fromTimeIntervalSince1970(1'700'000'000.125);
    {
        UserDefaults defaults(file);
        defaults.set("isFirstRun", 1);
        defaults.set("flag", true);
        defaults.set("ratio", 2.5);
        defaults.set("language", "fr");
        defaults.set("languages", std::vector<std::string>{"fr", "en"});
        defaults.set("blob", Data({0, 9, 0}));
        defaults.set("when", when);
        // Setting and then removing a key must leave no trace after reopening.
        defaults.set("gone", "soon");
        defaults.removeObject("gone");
    }
    // No synchronize was called, so this relies on the first instance having written its values
    // out by the time its scope ended.
    UserDefaults reopened(file);
    EXPECT_EQ(reopened.integer("isFirstRun"), 1);
    EXPECT_TRUE(reopened.boolValue("flag"));
    EXPECT_EQ(reopened.doubleValue("ratio"), 2.5);
    EXPECT_EQ(reopened.string("language"), "fr");
    EXPECT_EQ(reopened.stringArray("languages"), (std::vector<std::string>{"fr", "en"}));
    EXPECT_EQ(reopened.data("blob"), Data({0, 9, 0}));
    EXPECT_EQ(reopened.date("when"), when);
    EXPECT_FALSE(reopened.object("gone"));
}

TEST(UserDefaultsTests, TheFolderAndTheFileAreTheUsersOnlyWhateverTheUmask)
{
    TemporaryDirectory directory;
    // With the umask cleared, nothing in the process narrows the created modes, so the owner-only
    // bits checked below must come from the store itself.
    const auto previous = ::umask(0);
    {
        UserDefaults defaults(directory.path() / "config" / "app" / "UserDefaults.plist");
        defaults.set("flag", true);
        defaults.synchronize();
    }
    ::umask(previous);
    using std::filesystem::perms;
    // The store's own folder is expected at 0700 and the file at 0600.
    EXPECT_EQ(std::filesystem::status(directory.path() / "config" / "app").permissions(), perms::owner_all);
    EXPECT_EQ(std::filesystem::status(directory.path() / "config" / "app" / "UserDefaults.plist").permissions(),
              perms::owner_read | perms::owner_write);
}

// Root reads any file whatever its mode, so the mode bits themselves are checked.
TEST(UserDefaultsTests, AFolderAndFileLeftOpenByAnEarlierVersionAreTheUsersOnlyFromTheStart)
{
    TemporaryDirectory directory;
    const auto folder = directory.path() / "config" / "app";
    const auto file = folder / "UserDefaults.plist";
    // A temporary instance creates the folder and file so their modes can be loosened below.
    UserDefaults(file).set("language", "de");
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    const auto modeOf = [](const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
    };
    // Recorded so the check after reopening can show that the parent of the store's folder was not
    // touched.
    const auto above = modeOf(folder.parent_path());

    // Only the constructor runs here, so the modes are expected to be narrowed by opening alone,
    // before any write.
    const UserDefaults reopened(file);
    using std::filesystem::perms;
    EXPECT_EQ(modeOf(folder), perms::owner_all);
    EXPECT_EQ(modeOf(file), perms::owner_read | perms::owner_write);
    EXPECT_EQ(modeOf(folder.parent_path()), above) << "folders above are left alone";
    EXPECT_EQ(reopened.string("language"), "de");
}

TEST(UserDefaultsTests, AbsentOrOtherKindsGiveDefaults)
{
    TemporaryDirectory directory;
    UserDefaults defaults(directory.path() / "d.plist");
    defaults.set("text", "1");
    // An array holding a string and an integer, so neither string nor stringArray can read it.
    defaults.set("mixed", PropertyList::Array{"a", std::int64_t{2}});
    EXPECT_FALSE(defaults.object("missing"));
    EXPECT_FALSE(defaults.boolValue("missing"));
    // A text of digits is not converted; integer gives 0 for a value of another kind.
    EXPECT_EQ(defaults.integer("text"), 0);
    EXPECT_FALSE(defaults.data("text"));
    EXPECT_FALSE(defaults.string("mixed"));
    EXPECT_FALSE(defaults.stringArray("mixed"));
}

TEST(UserDefaultsTests, WritesReplaceTheFileWholeAndLeaveNoTemporaries)
{
    TemporaryDirectory directory;
    const auto file = directory.path() / "d.plist";
    UserDefaults defaults(file);
    // Twenty distinct keys, k0 to k19, so the file on disk should hold twenty entries.
    for (int i = 0; i < 20; ++i)
        defaults.set("k" + std::to_string(i), i);
    ASSERT_TRUE(defaults.synchronize());
    // Exactly one entry in the directory means nothing besides the store file remains after the
    // writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
    const auto onDisk = PropertyList::readDictionary(file);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->size(), 20u);
}

TEST(UserDefaultsTests, CorruptFileIsSetAsideAndTheStoreStartsEmpty)
{
    TemporaryDirectory directory;
    const auto file = directory.path() / "d.plist";
    // A truncated document that cannot be parsed.
    std::ofstream(file) << "<plist><dict><key>half";
    UserDefaults defaults(file);
    EXPECT_FALSE(defaults.object("half"));
    EXPECT_TRUE(std::filesystem::exists(directory.path() / "d.plist.corrupt"));
    EXPECT_TRUE(defaults.wasUnreadable());
    defaults.set("a", "b");
    // After the bad file was set aside, the first set writes a fresh file that a new instance
    // reads without flagging it.
    EXPECT_EQ(UserDefaults(file).string("a"), "b");
    EXPECT_FALSE(UserDefaults(file).wasUnreadable());
    EXPECT_FALSE(UserDefaults(directory.path() / "absent.plist").wasUnreadable()) << "a missing file is no loss";
}

TEST(UserDefaultsTests, FailedWriteKeepsTheValueAndReportsIt)
{
    TemporaryDirectory directory;
    // A regular file where the folder should be makes the store's directory impossible to create.
    std::ofstream(directory.path() / "blocker") << "a file where the folder should be";
    UserDefaults defaults(directory.path() / "blocker" / "d.plist");
    defaults.set("key", "value");
    EXPECT_EQ(defaults.string("key"), "value");
    // The in-memory value stays readable even though writing it out failed.
    EXPECT_FALSE(defaults.synchronize());
}

TEST(UserDefaultsTests, UnstorableDateIsRefusedWithoutBlockingLaterWrites)
{
    TemporaryDirectory directory;
    const auto file = directory.path() / "d.plist";
    UserDefaults defaults(file);
    // Date::distantPast is expected to be refused with out_of_range; the following set and
    // synchronize must still succeed.
    EXPECT_THROW(defaults.set("past", Date::distantPast()), std::out_of_range);
    defaults.set("ok", true);
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_TRUE(UserDefaults(file).boolValue("ok"));
    EXPECT_FALSE(UserDefaults(file).object("past"));
}

TEST(UserDefaultsTests, AFileWithANulInATextIsSetAside)
{
    using namespace std::string_literals;
    TemporaryDirectory directory;
    const auto file = directory.path() / "d.plist";
    // The s suffix makes a std::string so the embedded NUL is kept; a plain literal would end at
    // it.
    std::ofstream(file) << "<plist version=\"1.0\"><dict><key>language</key><string>f\0r</string></dict></plist>"s;
    UserDefaults defaults(file);
    EXPECT_FALSE(defaults.object("language"));
    EXPECT_TRUE(std::filesystem::exists(directory.path() / "d.plist.corrupt"));
}

TEST(UserDefaultsTests, KeysAndTextsTheFileCannotHoldAreRefusedAndLaterWritesStayReadable)
{
    using namespace std::string_literals;
    TemporaryDirectory directory;
    const auto file = directory.path() / "d.plist";
    UserDefaults defaults(file);
    defaults.set("kept", "yes");
    // Each key and text pair is expected to be refused with invalid_argument; the s suffix keeps
    // the entries with an embedded NUL whole.
    const struct {
        std::string key;
        std::string text;
    } refused[] = {
        {"bad\xff\xfe", "v"},
        {"\xc3(", "v"},
        {"nul\0key"s, "v"},
        {"text", "caf\xe9"},
        {"text", "a\0b"s},
    };
    for (const auto& c : refused) {
        EXPECT_THROW(defaults.set(c.key, c.text), std::invalid_argument) << c.key;
        // A refused set must not leave a partial entry under that key.
        EXPECT_FALSE(defaults.object(c.key)) << c.key;
    }
    defaults.set("later", true);
    EXPECT_TRUE(defaults.synchronize());
    UserDefaults reopened(file);
    EXPECT_EQ(reopened.string("kept"), "yes");
    EXPECT_TRUE(reopened.boolValue("later"));
    // No ".corrupt" sibling after reopening shows that none of the refused values reached the
    // file.
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "d.plist.corrupt"));
}

TEST(UserDefaultsTests, StandardStoreLivesInTheConfigDirectory)
{
    // The last argument 1 replaces any existing value.
    setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(UserDefaults::standardPath(), "/tmp/xdg-test/veltora/UserDefaults.plist");
    // A relative XDG_CONFIG_HOME is expected to be ignored in favour of HOME with ".config"
    // appended.
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/member", 1);
    EXPECT_EQ(UserDefaults::standardPath(), "/home/member/.config/veltora/UserDefaults.plist");

    TemporaryDirectory directory;
    const auto injected = std::make_shared<UserDefaults>(directory.path() / "d.plist");
    UserDefaults::setStandard(injected);
    EXPECT_EQ(UserDefaults::standard(), injected);
    // Passes null to undo the injection before the directory the injected store points into is
    // removed.
    UserDefaults::setStandard(nullptr);
}
