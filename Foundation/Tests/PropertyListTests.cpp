/*
 * Checks PropertyList values written as XML and as binary and read back through fromData, which
 * accepts either form, and readDictionary, which reads a file whose root must be a dictionary.
 * Reading returns an expected-like result whose error carries a PropertyListError code, and
 * value() on a failed result throws. Writing throws out_of_range for a date the XML form cannot
 * hold, and invalid_argument for texts that contain NUL or are not valid UTF-8.
 */
#include "Foundation/PropertyList.h"
#include "Foundation/Testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

using foundation::testing::TemporaryDirectory;
using foundation::Data;
using foundation::Date;
using foundation::PropertyList;
using foundation::PropertyListError;

namespace {

PropertyList sample()
{
    // Holds one value of every kind: non-ASCII text, a negative integer and one above 32 bits,
    // bytes including zeros, nested containers and an empty dictionary.
    return PropertyList::Dictionary{
        {"apiHost", "file:///srv/data"},
        {"name", "Zürich ✈"},
        {"flag", true},
        {"count", std::int64_t{-42}},
        {"big", std::int64_t{9'000'000'000}},
        {"ratio", 0.25},
        {"when", Date::fromTimeIntervalSinceReferenceDate(700'000'000)},
        {"bytes", Data({0, 1, 255, 0})},
        {"list", PropertyList::Array{"a", std::int64_t{1}, PropertyList::Dictionary{{"x", false}}}},
        {"empty", PropertyList::Dictionary{}},
    };
}

// `text` with the first `from` replaced by `to`, both given as raw bytes.
std::string patched(std::string text, std::string_view from, std::string_view to)
{
    // Every call below swaps in bytes of the same length, so offsets inside the binary fixtures
    // stay valid.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "fixture lost its marker";
    return text.replace(at, from.size(), to);
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    // Binary mode writes bytes such as NUL, 0xFF and line ends unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(PropertyListTests, XmlAndBinaryRoundTripEveryKindOfValue)
{
    const PropertyList original = sample();
    // fromData tells the two forms apart from the bytes, so one reader serves both.
    for (const Data& bytes : {original.xmlData(), original.binaryData()}) {
        const auto read = PropertyList::fromData(bytes);
        ASSERT_TRUE(read) << read.error().what();
        EXPECT_EQ(*read, original);
    }
}

TEST(PropertyListTests, BinaryKeepsFractionsOfASecondWhereXmlKeepsWholeSeconds)
{
    const PropertyList date = Date::fromTimeIntervalSinceReferenceDate(700'000'000.125);
    EXPECT_EQ(*PropertyList::fromData(date.binaryData()), date);
    // The XML form drops the .125, so only the whole second survives.
    EXPECT_EQ(*PropertyList::fromData(date.xmlData()), PropertyList(Date::fromTimeIntervalSinceReferenceDate(700'000'000)));
}

TEST(PropertyListTests, ReadsADictionaryFile)
{
    TemporaryDirectory directory;
    const auto file = directory.path() / "Configuration.plist";
    writeFile(file, R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>apiHost</key><string>file:data</string><key>n</key><integer>7</integer></dict></plist>)");
    const auto dictionary = PropertyList::readDictionary(file);
    ASSERT_TRUE(dictionary) << dictionary.error().what();
    EXPECT_EQ(*dictionary->at("apiHost").get<std::string>(), "file:data");
    EXPECT_EQ(*dictionary->at("n").get<std::int64_t>(), 7);
    // get returns a null pointer when the stored kind differs, here an integer asked for as text.
    EXPECT_EQ(dictionary->at("n").get<std::string>(), nullptr);
}

TEST(PropertyListTests, MissingOrBadFilesAreErrorValues)
{
    TemporaryDirectory directory;
    const std::string binary = sample().binaryData().toString();
    const std::string arrayRoot = PropertyList(PropertyList::Array{"a"}).xmlData().toString();
    std::string deep = "<plist version=\"1.0\"><dict><key>k</key>";
    // 5000 nested arrays must come back as malformed rather than be read.
    for (int i = 0; i < 5000; ++i)
        deep += "<array>";
    for (int i = 0; i < 5000; ++i)
        deep += "</array>";
    deep += "</dict></plist>";
    // bad-offsets keeps the "bplist00" header but fills the rest with 0xFF bytes, and cut-binary
    // holds the first half of a valid binary list.
    const struct {
        const char* name;
        std::optional<std::string> contents; // none: no file
        PropertyListError::Code code;
    } cases[] = {
        {"missing.plist", std::nullopt, PropertyListError::Code::fileNotFound},
        {"empty.plist", "", PropertyListError::Code::malformed},
        {"garbage.plist", "this is not a property list", PropertyListError::Code::malformed},
        {"cut.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><str", PropertyListError::Code::malformed},
        {"cut-binary.plist", binary.substr(0, binary.size() / 2), PropertyListError::Code::malformed},
        {"bad-offsets.plist", "bplist00" + std::string(40, '\xff'), PropertyListError::Code::malformed},
        {"deep.plist", deep, PropertyListError::Code::malformed},
        {"array.plist", arrayRoot, PropertyListError::Code::notADictionary},
    };
    for (const auto& c : cases) {
        const auto path = directory.path() / c.name;
        if (c.contents)
            writeFile(path, *c.contents);
        const auto result = PropertyList::readDictionary(path);
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().code(), c.code) << c.name;
        // Calling value() on a failed result throws the error instead of returning.
        EXPECT_THROW((void)result.value(), PropertyListError) << c.name;
    }
    // A folder exists but cannot be read as a file, which gives unreadable rather than
    // fileNotFound.
    const auto folder = PropertyList::readDictionary(directory.path());
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error().code(), PropertyListError::Code::unreadable);
}

TEST(PropertyListTests, RefusesADateTheFormatCannotHold)
{
    const PropertyList far = PropertyList::Dictionary{{"d", Date::distantPast()}};
    // distantPast lies outside what the XML date text can hold, so writing throws.
    EXPECT_THROW((void)far.xmlData(), std::out_of_range);
}

TEST(PropertyListTests, TextsHoldingNulOrNotUtf8AreMalformed)
{
    using namespace std::string_literals;
    // Binary lists keep ASCII texts as bytes and others as UTF-16 (big-endian) units.
    const std::string ascii =
        PropertyList(PropertyList::Dictionary{{"key", "value"}, {"other", "a text longer than fifteen bytes"}})
            .binaryData()
            .toString();
    // é and ä are stored as the big-endian units 00 E9 and 00 E4, which the patches below find and
    // turn into a NUL unit.
    const std::string utf16 = PropertyList(PropertyList::Dictionary{{"k\u00e9y", "v\u00e4lue"}}).binaryData().toString();
    const std::string xml = PropertyList(PropertyList::Dictionary{{"label", "value"}}).xmlData().toString();
    // Each patch keeps the length, so the lists stay well framed and only the text itself is
    // wrong.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"binary ASCII text", patched(ascii, "value", "va\0ue"s)},
        {"binary ASCII key", patched(ascii, "key", "k\0y"s)},
        {"binary long ASCII text", patched(ascii, "longer", "lo\0ger"s)},
        {"binary UTF-16 text", patched(utf16, "\0\xe4"s, "\0\0"s)},
        {"binary UTF-16 key", patched(utf16, "\0\xe9"s, "\0\0"s)},
        {"binary text not UTF-8", patched(ascii, "value", "va\xffue")},
        {"XML text", patched(xml, "value", "va\0ue"s)},
        {"XML key", patched(xml, "label", "la\0el"s)},
        {"XML text not UTF-8", patched(xml, "value", "va\xffue")},
    };
    for (const auto& c : cases) {
        const auto result = PropertyList::fromData(Data::fromString(c.bytes));
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().code(), PropertyListError::Code::malformed) << c.name;
    }
    EXPECT_TRUE(PropertyList::fromData(Data::fromString(utf16))) << "the unpatched fixture reads";
}

TEST(PropertyListTests, RefusesToWriteTextsItCouldNotReadBack)
{
    using namespace std::string_literals;
    // These hold NUL in a text or a key, a Latin-1 byte, a bare 0xFF, and a cut two-byte sequence
    // buried in an array inside a dictionary inside an array.
    const PropertyList unwritable[] = {
        PropertyList::Dictionary{{"k", "a\0b"s}},
        PropertyList::Dictionary{{"k\0y"s, "v"}},
        PropertyList::Dictionary{{"k", "caf\xe9"}},
        PropertyList::Dictionary{{"k\xff", "v"}},
        PropertyList::Array{PropertyList::Dictionary{{"k", PropertyList::Array{"\xc3("}}}},
    };
    for (const auto& list : unwritable) {
        // Both writers refuse each of these texts with the same exception.
        EXPECT_THROW((void)list.binaryData(), std::invalid_argument);
        EXPECT_THROW((void)list.xmlData(), std::invalid_argument);
    }
}
