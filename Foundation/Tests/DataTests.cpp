/*
 * Exercises Data's whole-file reading and atomic writing, and UUID's random generation and text
 * parsing, each Data test working inside its own TemporaryDirectory. writeAtomically returns a
 * value that is false on success and true on failure. contentsOfFile returns an empty result on
 * failure and fills an optional std::error_code. Reading is checked against a FIFO, a folder and a
 * byte limit.
 */
#include "Foundation/Data.h"
#include "Foundation/UUID.h"
#include "Foundation/Testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <set>

using foundation::testing::TemporaryDirectory;
using foundation::Data;
using foundation::UUID;


TEST(DataTests, AtomicWriteReplacesTheFileWholeAndLeavesNoTemporary)
{
    TemporaryDirectory directory;
    const auto file = directory.path() / "blob.bin";
    ASSERT_FALSE(Data({1, 2, 3}).writeAtomically(file));
    // These bytes include zero, CR and LF, so any text-mode translation or truncation at a zero
    // byte would show in the comparison.
    const Data binary({0, 255, 10, 13, 0});
    ASSERT_FALSE(binary.writeAtomically(file));

    EXPECT_EQ(Data::contentsOfFile(file), binary);
    // Exactly one entry remains, so neither write leaves a temporary file beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
}

TEST(DataTests, ReportsFilesThatCannotBeReadOrWritten)
{
    TemporaryDirectory directory;
    std::error_code error;
    EXPECT_FALSE(Data::contentsOfFile(directory.path() / "missing", &error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_TRUE(Data::fromString("x").writeAtomically(directory.path() / "no-such-dir" / "file"));
}

TEST(DataTests, RefusesWhatIsNotARegularFileAndFilesOverTheLimit)
{
    TemporaryDirectory directory;
    const auto fifo = directory.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::error_code error;
    // The read runs on another thread so a reader blocked on the FIFO cannot hang the test; the 5
    // second wait bounds it.
    auto reading = std::async(std::launch::async, [&] { return Data::contentsOfFile(fifo, &error); });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // Lets the blocked reader see an end of file, so that the test ends.
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
        FAIL() << "reading a FIFO blocked";
    }
    EXPECT_FALSE(reading.get());
    EXPECT_EQ(error, std::errc::invalid_argument);
    EXPECT_FALSE(Data::contentsOfFile(directory.path(), &error)) << "a folder";

    const auto file = directory.path() / "five";
    ASSERT_FALSE(Data::fromString("12345").writeAtomically(file));
    // The limit is inclusive: a 5-byte file reads with a limit of 5 and fails with file_too_large
    // at 4.
    EXPECT_EQ(Data::contentsOfFile(file, 5), Data::fromString("12345"));
    EXPECT_FALSE(Data::contentsOfFile(file, 4, &error));
    EXPECT_EQ(error, std::errc::file_too_large);
}

TEST(UUIDTests, RandomIdentifiersAreVersion4AndDistinct)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const UUID uuid;
        const std::string text = uuid.uuidString();
        // 36 characters are 32 hex digits and four hyphens. Index 14 starts the third group and
        // holds the version digit. Index 19 starts the fourth group and holds the variant, one of
        // 8, 9, A or B in upper case.
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos) << text;
        EXPECT_TRUE(seen.insert(text).second);
    }
}

TEST(UUIDTests, ReadsItsOwnTextInEitherCaseAndRefusesOthers)
{
    const auto parsed = UUID::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->uuidString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    // Lower-case input is accepted, upper case is written, and the written text parses back to an
    // equal value.
    EXPECT_EQ(UUID::fromString(parsed->uuidString()), parsed);
    for (const char* bad : {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5G",
                            "E621E1F8-C36C-495A-93FC-0C247A3E6E5F0", "E621E1F-8C36C-495A-93FC-0C247A3E6E5F"})
        EXPECT_FALSE(UUID::fromString(bad)) << bad;
}
