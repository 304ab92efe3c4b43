/*
 * Tests DataSource and the JSON and date helpers beside it. The cases cover locating a source from
 * an apiHost text, serving pictures and documents only from inside the source folder, and stamps
 * that follow a file. They also cover the kinds of error and the limits on nesting, whole numbers,
 * text length and ISO date forms. Reads that could block on a FIFO run through sourceError, which
 * fails the test after five seconds instead of hanging it.
 */
#include "External/Source/DataSource.h"

#include "SampleSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace external {
namespace {

using testing::TemporaryFolder;

// The message of the DataSourceError `read` throws, or a failure when it throws none or blocks
// on `fifo` (which is then opened for writing, so that the read ends and the test with it).
template <class Read>
std::string sourceError(const std::filesystem::path& fifo, Read read)
{
    // Runs on a thread of its own so that the wait below can time out; the lambda copies read, and
    // any error other than DataSourceError is rethrown by result.get().
    auto result = std::async(std::launch::async, [read]() -> std::string {
        try {
            read();
        } catch (const DataSourceError& error) {
            return error.what();
        }
        return "no error";
    });
    // After five seconds the read is taken as blocked. Opening the FIFO's write end without
    // blocking and closing it at once lets a waiting reader see end of file, so the thread
    // finishes and get() can return.
    if (result.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
        ADD_FAILURE() << "reading blocked on a FIFO";
    }
    return result.get();
}

// A plain path, relative or not, passes through unchanged; file: addresses lose the scheme and a
// localhost host, and %20 is decoded to a space.
TEST(DataSourceLocate, AcceptsPathsAndLocalFileAddresses)
{
    const struct {
        const char* apiHost;
        const char* path;
    } cases[] = {
        {"/srv/data/latest", "/srv/data/latest"},
        {"relative/folder", "relative/folder"},
        {"file:///srv/data/my%20latest", "/srv/data/my latest"},
        {"file://localhost/srv/data", "/srv/data"},
        {"file:/srv/data", "/srv/data"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataSource::locate(c.apiHost), std::filesystem::path(c.path)) << c.apiHost;
}

// Each refusal is an invalid_argument whose message holds the word in named: the scheme, "another
// host" for a file address naming one, or "empty".
TEST(DataSourceLocate, RefusesOtherSchemesNamingThem)
{
    const struct {
        const char* apiHost;
        const char* named;
    } cases[] = {
        {"https://api.example.com/v1", "https"},
        {"ftp://files.example.com", "ftp"},
        {"file://otherhost/srv", "another host"},
        {"", "empty"},
    };
    for (const auto& c : cases) {
        try {
            DataSource::locate(c.apiHost);
            ADD_FAILURE() << c.apiHost << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

// Links are judged by where they lead: escape.png points at a file above the source and is
// refused, while inside.png leads to lounges/a.png and serves its 5 bytes. A name refused for its
// form or place throws invalid_argument, but a missing file inside the folder throws
// DataSourceError.
TEST(DataSourcePictures, ServesOnlyFilesInsideThePictureFolder)
{
    TemporaryFolder folder;
    const auto root = folder.path() / "source";
    testing::writeSource(root, {});
    testing::writeText(folder.path() / "secret.txt", "SECRET");
    std::filesystem::create_symlink(folder.path() / "secret.txt", root / "pictures" / "lounges" / "escape.png");
    std::filesystem::create_symlink(root / "pictures" / "lounges" / "a.png", root / "pictures" / "inside.png");
    const DataSource source(root);

    const auto bytes = source.picture("lounges/a.png");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "PNG-A");
    EXPECT_EQ(source.picture("inside.png").size(), 5u) << "a link that stays inside is served";

    for (const char* refused : {"../secret.txt", "lounges/../../secret.txt", "/etc/passwd", "file:///etc/passwd",
                                "https://example.com/a.png", "lounges/escape.png", ""})
        EXPECT_THROW(source.picture(refused), std::invalid_argument) << refused;
    EXPECT_THROW(source.picture("lounges/missing.png"), DataSourceError);
}

TEST(DataSourcePictures, RefusesAPictureFolderLinkedOutOfTheSourceAndOversizedPictures)
{
    TemporaryFolder folder;
    const auto outside = folder.path() / "elsewhere";
    testing::writeText(outside / "secret.png", "SECRET");
    const auto root = folder.path() / "source";
    std::filesystem::create_directories(root);
    // The pictures folder itself is a link leading out of the source, so even a plain name under
    // it is refused.
    std::filesystem::create_symlink(outside, root / "pictures");
    EXPECT_THROW(DataSource(root).picture("secret.png"), std::invalid_argument);

    const auto big = folder.path() / "big";
    testing::writeSource(big, {});
    // One byte over maxPictureBytes is refused and exactly maxPictureBytes is served: the limit is
    // inclusive.
    std::filesystem::resize_file(big / "pictures" / "lounges" / "a.png", DataSource::maxPictureBytes + 1);
    EXPECT_THROW(DataSource(big).picture("lounges/a.png"), DataSourceError);
    std::filesystem::resize_file(big / "pictures" / "lounges" / "a.png", DataSource::maxPictureBytes);
    EXPECT_EQ(DataSource(big).picture("lounges/a.png").size(), DataSource::maxPictureBytes);
}

TEST(DataSourceDocuments, RefusesFifosAndLinksOutOfTheFolderNamingTheDocument)
{
    TemporaryFolder folder;
    const auto root = folder.path() / "source";
    testing::writeSource(root, {{"shared/airports", nlohmann::json::array()}});
    testing::writeText(folder.path() / "members.json", "[]");
    std::filesystem::create_symlink(folder.path() / "members.json", root / "members.json");
    std::filesystem::create_symlink(folder.path(), root / "faq");
    std::filesystem::create_symlink(root / "shared" / "airports.json", root / "airports.json");
    // manifest.json is a FIFO: opening it for reading would wait for a writer, so its refusal is
    // checked through sourceError.
    ASSERT_EQ(::mkfifo((root / "manifest.json").c_str(), 0600), 0);
    const DataSource source(root);

    EXPECT_EQ(source.document("airports"), nlohmann::json::array()) << "a link that stays inside is read";
    // A document reached through a link is stamped as the file it leads to.
    EXPECT_EQ(source.stamp("airports"), DataSource(root / "shared").stamp("airports")) << "and stamped";
    for (const char* refused : {"manifest", "members", "faq/members"}) {
        // A document that cannot be read cannot be vouched for by its stamp either.
        for (const std::function<void()>& read : {std::function<void()>([&] { source.document(refused); }),
                                                  std::function<void()>([&] { source.stamp(refused); })}) {
            // Every refused read, of a document or of a stamp, must throw a DataSourceError whose
            // message names the file, for example members.json.
            const auto message = sourceError(root / "manifest.json", read);
            EXPECT_NE(message.find(std::string(refused) + ".json"), std::string::npos) << message;
        }
    }
}

TEST(DataSourceDocuments, AStampFollowsTheFileAndItsChanges)
{
    TemporaryFolder folder;
    testing::writeText(folder.path() / "airports.json", "[]");
    const DataSource source(folder.path());
    const auto first = source.stamp("airports");
    EXPECT_EQ(source.stamp("airports"), first);
    EXPECT_EQ(first.size, 2);

    // Replaced by a file of the same size and times: another file all the same.
    testing::writeText(folder.path() / "next.json", "{}");
    std::filesystem::last_write_time(folder.path() / "next.json",
                                     std::filesystem::last_write_time(folder.path() / "airports.json"));
    std::filesystem::rename(folder.path() / "next.json", folder.path() / "airports.json");
    const auto replaced = source.stamp("airports");
    EXPECT_EQ(replaced.size, first.size);
    EXPECT_EQ(replaced.modifiedNanoseconds, first.modifiedNanoseconds);
    // Size and modification time are equal, yet the stamps differ: a stamp carries more than those
    // two, enough to tell a replacing file from the one it replaced.
    EXPECT_NE(replaced, first);
}

TEST(DataSourceDocuments, TellsAMissingFolderFromMalformedContent)
{
    TemporaryFolder folder;
    testing::writeText(folder.path() / "airports.json", "[{\"code\": ");
    try {
        // A folder that does not exist is unavailable; a cut-off JSON text is malformed and names
        // its file.
        DataSource(folder.path() / "absent").document("airports");
        ADD_FAILURE();
    } catch (const DataSourceError& error) {
        EXPECT_EQ(error.kind(), DataSourceError::Kind::unavailable);
    }
    try {
        DataSource(folder.path()).document("airports");
        ADD_FAILURE();
    } catch (const DataSourceError& error) {
        EXPECT_EQ(error.kind(), DataSourceError::Kind::malformed);
        EXPECT_NE(std::string(error.what()).find("airports.json"), std::string::npos);
    }
}

TEST(DataSourceDocuments, RefusesDeepNestingNamingTheDocumentAndField)
{
    TemporaryFolder folder;
    const DataSource source(folder.path());
    const auto manifest = [&](std::size_t levels) {
        testing::writeText(folder.path() / "manifest.json",
                           R"({"format": 1, "name": "n", "dataVersion": "1", "extra": )" + testing::nestedLists(levels) + "}");
    };
    // The manifest object is the first level.
    manifest(maximumJsonDepth - 1);
    // The object plus maximumJsonDepth - 1 lists makes maximumJsonDepth levels, the most accepted.
    // maximumJsonDepth lists is one level too many, overflowingDepth is refused the same way, and
    // both errors name the path down to the first list.
    EXPECT_NO_THROW(source.document("manifest"));
    for (const std::size_t levels : {maximumJsonDepth, testing::overflowingDepth}) {
        manifest(levels);
        try {
            source.document("manifest");
            ADD_FAILURE() << levels << " levels accepted";
        } catch (const DataSourceError& error) {
            EXPECT_EQ(error.kind(), DataSourceError::Kind::malformed);
            EXPECT_TRUE(std::string(error.what()).starts_with("manifest.json.extra item 1")) << error.what();
        }
    }
}

TEST(JsonWriting, RefusesDeepValuesInsteadOfRecursingIntoThem)
{
    // Serialising checks depth too: overflowingDepth lists inside a are refused with the path to
    // the first of them, while a value of maximumJsonDepth levels serialises to the same text as
    // dump().
    const auto deep = nlohmann::json::parse(R"({"a": [)" + testing::nestedLists(testing::overflowingDepth) + "]}");
    try {
        (void)serialisedJson(deep, "stored profile");
        ADD_FAILURE() << "written";
    } catch (const DataSourceError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("stored profile.a item 1 item 1")) << error.what();
    }
    const auto shallow = nlohmann::json::parse(R"({"a": )" + testing::nestedLists(maximumJsonDepth - 1) + "}");
    EXPECT_EQ(serialisedJson(shallow, "stored profile"), shallow.dump());
}

TEST(JsonFields, WholeNumbersOutsideTheSignedRangeAndLongTextsAreRefusedNamingTheField)
{
    // max and min are the int64 limits and read back exactly; over is INT64_MAX + 1 and top is
    // UINT64_MAX, and both are refused. A text of exactly maximumTextBytes is read, and one byte
    // more is refused whether alone, in a list or as a date made long by its fraction.
    const auto item = nlohmann::json::parse(R"({"max": 9223372036854775807, "min": -9223372036854775808,
        "over": 9223372036854775808, "top": 18446744073709551615,
        "fits": ")" + std::string(maximumTextBytes, 'x') + R"(", "long": ")" + std::string(maximumTextBytes + 1, 'x') +
                                            R"(", "list": ["a", ")" + std::string(maximumTextBytes + 1, 'x') +
                                            R"("], "date": "2024-06-01T08:00:00.)" +
                                            std::string(maximumTextBytes, '0') + R"(Z"})");
    const JsonObject object(item, "offers.json item 3");
    EXPECT_EQ(object.integer("max"), INT64_MAX);
    EXPECT_EQ(object.integer("min"), INT64_MIN);
    EXPECT_EQ(object.text("fits").size(), maximumTextBytes);
    const struct {
        const char* key;
        std::function<void()> read;
    } refused[] = {
        {"over", [&] { object.integer("over"); }},
        {"top", [&] { object.integer("top"); }},
        {"long", [&] { object.text("long"); }},
        {"long", [&] { object.optionalText("long"); }},
        {"list", [&] { object.texts("list"); }},
        {"date", [&] { object.date("date"); }},
        {"date", [&] { object.optionalDate("date"); }},
    };
    for (const auto& c : refused) {
        try {
            c.read();
            ADD_FAILURE() << c.key << " accepted";
        } catch (const DataSourceError& error) {
            // Each refusal starts with the label given to the JSON object and then the field's
            // name, so the fault can be found in its source file.
            EXPECT_TRUE(std::string(error.what()).starts_with("offers.json item 3: field \"" + std::string(c.key) + "\""))
                << error.what();
        }
    }
}

TEST(ISODates, ParsesUtcTextsAndRefusesOthers)
{
    // Dates read as seconds since the epoch, and fractions survive: the reference date plus a
    // quarter second gives 0.25 from timeIntervalSinceReferenceDate.
    EXPECT_EQ(parseISODate("1970-01-01T00:00:00Z")->timeIntervalSince1970(), 0);
    EXPECT_EQ(parseISODate("2024-02-29T12:30:15Z")->timeIntervalSince1970(), 1709209815);
    EXPECT_EQ(parseISODate("2000-02-29T00:00:00Z")->timeIntervalSince1970(), 951782400)
        << "every 400 years a leap year";
    EXPECT_DOUBLE_EQ(parseISODate("2001-01-01T00:00:00.25Z")->timeIntervalSinceReferenceDate(), 0.25);
    // Refused: an empty text, days past a month's end, a space in place of T, no Z or an offset,
    // month 13, an empty fraction, signs or spaces inside fields, and February 29 in years that
    // are not leap years, 1900 and 2100 among them.
    for (const char* bad : {"", "2024-02-30T00:00:00Z", "2024-01-01 00:00:00Z", "2024-01-01T00:00:00",
                            "2024-01-01T00:00:00+01:00", "2024-13-01T00:00:00Z", "2024-01-01T00:00:00.Z",
                            "2024-06-01T-1:-5:-9Z", "-001-06-01T00:00:00Z", "2024-06-01T 1:05:09Z",
                            "2024-+6-01T00:00:00Z", "2023-02-29T00:00:00Z", "1900-02-29T00:00:00Z",
                            "2100-02-29T00:00:00Z", "2024-04-31T00:00:00Z"})
        EXPECT_FALSE(parseISODate(bad)) << bad;
    const auto date = *parseISODate("2019-03-14T09:30:00.5Z");
    // A half second survives formatting and parsing again unchanged.
    EXPECT_EQ(parseISODate(formatISODate(date)), date);
}

} // namespace
} // namespace external
