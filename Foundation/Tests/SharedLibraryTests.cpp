/*
 * Checks that SharedLibrary's errors name the missing library or symbol. Also checks that
 * zipLibrary opens libzip by the soname in VELTORA_LIBZIP_SONAME, returns one shared instance and
 * exposes working zip functions.
 */
#include "Foundation/SharedLibrary.h"
#include "Foundation/Testing/LoadedSoname.h"
#include "Foundation/ZipLibrary.h"

#include <gmock/gmock.h>

using foundation::SharedLibrary;
using foundation::SharedLibraryError;
using testing::HasSubstr;

TEST(SharedLibraryTests, AMissingLibraryOrFunctionIsAnErrorThatNamesIt)
{
    try {
        // The constructor throws rather than leaving an object with no library behind it.
        SharedLibrary library("libveltora-missing.so.1");
        FAIL() << "a missing library opened";
    } catch (const SharedLibraryError& error) {
        EXPECT_THAT(error.what(), HasSubstr("libveltora-missing.so.1"));
    }

    const SharedLibrary zip(VELTORA_LIBZIP_SONAME);
    int (*function)() = nullptr;
    try {
        // resolve throws on a missing symbol and leaves the output pointer untouched.
        zip.resolve(function, "zip_no_such_function");
        FAIL() << "a missing function was found";
    } catch (const SharedLibraryError& error) {
        EXPECT_THAT(error.what(), HasSubstr("zip_no_such_function"));
    }
    EXPECT_EQ(function, nullptr);
}

TEST(SharedLibraryTests, LibzipIsOpenedByItsSoname)
{
    EXPECT_EQ(foundation::testing::loadedSoname(VELTORA_LIBZIP_SONAME), VELTORA_LIBZIP_SONAME);
}

TEST(SharedLibraryTests, TheZipFunctionsComeFromTheLibraryOpenedOnce)
{
    const auto& zip = foundation::zipLibrary();
    EXPECT_EQ(&zip, &foundation::zipLibrary());
    zip_error_t error;
    zip.zip_error_init(&error);
    // A final argument of 0 tells libzip not to free the buffer, which is a string literal here.
    zip_source_t* source = zip.zip_source_buffer_create("bytes", 5, 0, &error);
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(zip.zip_source_open(source), 0);
    // Eight zeroed bytes leave a terminator after the five read, so STREQ can compare.
    char read[8] = {};
    EXPECT_EQ(zip.zip_source_read(source, read, sizeof read), 5);
    EXPECT_STREQ(read, "bytes");
    // The source is closed before it is freed, and zip_error_fini pairs with the earlier
    // zip_error_init.
    zip.zip_source_close(source);
    zip.zip_source_free(source);
    zip.zip_error_fini(&error);
}
