/*
 * Checks that createPrivateDirectories and createPrivateFile leave folders with owner read, write
 * and search only and files with owner read and write only, whatever the process umask. Existing
 * items are tightened without touching their content or the folders above them. Both calls return
 * a value that is false on success, and restrictToOwner treats a missing file as no error.
 */
#include "Foundation/PrivateFiles.h"
#include "Foundation/Testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

using foundation::testing::TemporaryDirectory;

namespace {

std::filesystem::perms modeOf(const std::filesystem::path& path)
{
    return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

// Sets the process umask for one test and restores it after.
class Umask {
public:
    // ::umask returns the mask it replaces, which the destructor puts back.
    explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
    ~Umask() { ::umask(previous_); }

private:
    mode_t previous_;
};

constexpr auto privateFolder = std::filesystem::perms::owner_all;
constexpr auto privateFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

} // namespace

TEST(PrivateFiles, FoldersAndFilesAreOwnerOnlyWhateverTheUmask)
{
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(0777)}) {
        SCOPED_TRACE(mask);
        TemporaryDirectory directory;
        // The mask is set after the TemporaryDirectory exists, so that folder is made under the
        // normal umask and is removed only after the mask is restored. With 0777, plain creation
        // would leave no permission bits at all, yet the modes checked below must still appear.
        const Umask umask(mask);
        const auto folder = directory.path() / "data" / "veltora";
        ASSERT_FALSE(foundation::createPrivateDirectories(folder));
        // The intermediate folder is made private too, not only the last one.
        EXPECT_EQ(modeOf(directory.path() / "data"), privateFolder);
        EXPECT_EQ(modeOf(folder), privateFolder);

        ASSERT_FALSE(foundation::createPrivateFile(folder / "store"));
        EXPECT_EQ(modeOf(folder / "store"), privateFile);
    }
}

TEST(PrivateFiles, TightensWhatAnEarlierVersionLeftOpen)
{
    TemporaryDirectory directory;
    const auto folder = directory.path() / "veltora";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    {
        std::ofstream(folder / "store") << "kept";
    }
    std::filesystem::permissions(folder / "store", std::filesystem::perms(0644));
    // The parent's mode is recorded first, to show afterwards that it did not change.
    const auto above = modeOf(directory.path());

    ASSERT_FALSE(foundation::createPrivateDirectories(folder));
    ASSERT_FALSE(foundation::createPrivateFile(folder / "store"));
    EXPECT_FALSE(foundation::restrictToOwner(folder / "absent")) << "a missing file is no error";

    EXPECT_EQ(modeOf(folder), privateFolder);
    EXPECT_EQ(modeOf(folder / "store"), privateFile);
    EXPECT_EQ(std::filesystem::file_size(folder / "store"), 4u) << "the content is kept";
    EXPECT_EQ(modeOf(directory.path()), above) << "folders above are left alone";
}

TEST(PrivateFiles, ReportsAFileInTheWayOfAFolder)
{
    TemporaryDirectory directory;
    {
        std::ofstream(directory.path() / "taken") << "x";
    }
    // A regular file where a folder is wanted is an error, both at the path itself and as a parent
    // of it.
    EXPECT_TRUE(foundation::createPrivateDirectories(directory.path() / "taken"));
    EXPECT_TRUE(foundation::createPrivateDirectories(directory.path() / "taken" / "below"));
}
