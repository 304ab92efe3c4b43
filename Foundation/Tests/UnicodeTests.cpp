/*
 * Checks the unicode helpers: canonical equality, ordering and hashing, which treat canonically
 * equivalent texts as one; NFC normalising and UTF-8 validation; escaping for display; grapheme
 * clusters; and UTF-16 length. FoldedText lower-cases and strips marks, and maps byte ranges of
 * its folded text back to whole characters of the original. Invalid bytes are kept and compared as
 * bytes, never merged into a replacement character.
 */
#include "Foundation/Unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace unicode = foundation::unicode;

namespace {

struct EqualityCase {
    const char* a;
    const char* b;
    bool equal;
};

// Each case is checked both ways round. Compatibility forms such as the fi ligature stay distinct
// from their plain letters, and identical invalid bytes are equal.
const EqualityCase equalityCases[] = {
    {"Zürich", "Zu\u0308rich", true},               // precomposed vs e + combining mark
    {"\u00C5", "\u212B", true},                     // Å vs ANGSTROM SIGN
    {"e\u0323\u0302", "e\u0302\u0323", true},       // marks in either canonical order
    {"\uD55C", "\u1112\u1161\u11AB", true},         // Hangul syllable vs its jamo
    {"LON", "LON", true},
    {"LON", "lon", false},                          // case counts
    {"lon ", "lon", false},                         // nothing is trimmed
    {"\uFB01", "fi", false},                        // compatibility only, not canonical
    {"Zürich", "Zurich", false},
    {"\xff", "\xfe", false},                        // bad bytes are not all the same "�"
    {"\xff", "\xEF\xBF\xBD", false},                // ... nor the replacement character
    {"a\xff", "a\xff", true},
    {"", "", true},
};

} // namespace

TEST(UnicodeTests, CanonicalEqualityHashAndOrderAgree)
{
    for (const auto& c : equalityCases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        EXPECT_EQ(unicode::canonicallyEqual(c.a, c.b), c.equal);
        EXPECT_EQ(unicode::canonicallyEqual(c.b, c.a), c.equal);
        // canonicalCompare returns an ordering, and its equal result must agree with
        // canonicallyEqual.
        EXPECT_EQ(unicode::canonicalCompare(c.a, c.b) == 0, c.equal);
        if (c.equal)
            EXPECT_EQ(unicode::canonicalHash(c.a), unicode::canonicalHash(c.b));
        else
            EXPECT_EQ(unicode::canonicalCompare(c.a, c.b), 0 <=> unicode::canonicalCompare(c.b, c.a));
    }
}

TEST(UnicodeTests, CanonicalOrderIsCodePointOrderOfTheComposedForm)
{
    EXPECT_TRUE(unicode::canonicalCompare("Z", "a") < 0);
    // A prefix sorts before any longer text that starts with it.
    EXPECT_TRUE(unicode::canonicalCompare("Paris", "Paris Orly") < 0);
    // Decomposed "é" starts with the byte of "e", but the composed U+00E9 sorts after "f".
    EXPECT_TRUE(unicode::canonicalCompare("e\u0301", "f") > 0);
    EXPECT_TRUE(unicode::canonicalCompare("z", "\u00E9") < 0);
    // U+00E9 sorts before U+1F600 because both are compared as code points.
    EXPECT_TRUE(unicode::canonicalCompare("\u00E9", "\U0001F600") < 0);
}

TEST(UnicodeTests, NormalisesToComposedFormAndLeavesBadBytesAlone)
{
    EXPECT_EQ(unicode::normalizedNFC("Zu\u0308rich"), "Zürich");
    EXPECT_EQ(unicode::normalizedNFC("plain"), "plain");
    // With an invalid byte present the whole text comes back unchanged, even the decomposed e.
    EXPECT_EQ(unicode::normalizedNFC("e\u0301\xff"), "e\u0301\xff");
    EXPECT_TRUE(unicode::isValidUtf8("Zürich 😀"));
    // These are a lone 0xFF, a cut lead byte, an overlong form, an encoded surrogate, and a
    // sequence above U+10FFFF.
    for (const char* bad : {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "a\xf4\x90\x80\x80"})
        EXPECT_FALSE(unicode::isValidUtf8(bad)) << bad;
}

TEST(UnicodeTests, PrintableTextEscapesBadBytesAndControlCharactersOnly)
{
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Zürich ✈ 😀 \\x41 \"quoted\"", "Zürich ✈ 😀 \\x41 \"quoted\""},
        {"last read: '\"\xff\xfe'", "last read: '\"\\xFF\\xFE'"},
        {"cut \xc3", "cut \\xC3"},
        {"overlong \xc0\xaf and surrogate \xed\xa0\x80", "overlong \\xC0\\xAF and surrogate \\xED\\xA0\\x80"},
        {"two\nlines\r\t\x1b[31m", "two\\x0Alines\\x0D\\x09\\x1B[31m"},
        {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7F"},
        {"next line \xc2\x85", "next line \\xC2\\x85"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Invalid bytes, C0 controls, DEL and the C1 control U+0085 become upper-case \xHH per
        // byte, while backslashes, quotes and other printable text stay as they are.
        EXPECT_EQ(unicode::printable(c.text), c.shown) << c.text;
        // Escapes use only printable ASCII, so a second pass leaves them alone.
        EXPECT_EQ(unicode::printable(c.shown), c.shown) << "escaping again changes nothing";
    }
}

TEST(UnicodeTests, SplitsIntoUserPerceivedCharacters)
{
    // CR LF counts as one cluster and a mark stays with its base. Regional indicators pair into
    // flags, ZWJ sequences and skin-tone modifiers join their emoji, and conjoining jamo form one
    // syllable.
    const struct {
        const char* text;
        std::vector<std::string> clusters;
    } cases[] = {
        {"", {}},
        {"ab1", {"a", "b", "1"}},
        {"a\r\nb", {"a", "\r\n", "b"}},
        {"e\u0301x", {"e\u0301", "x"}},
        {"\U0001F1EC\U0001F1E7\U0001F1EB\U0001F1F7", {"\U0001F1EC\U0001F1E7", "\U0001F1EB\U0001F1F7"}}, // two flags
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467!", {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "!"}},
        {"\U0001F44D\U0001F3FD", {"\U0001F44D\U0001F3FD"}}, // thumbs up with a skin tone
        {"\u1112\u1161\u11AB", {"\u1112\u1161\u11AB"}},     // one Hangul syllable from jamo
    };
    for (const auto& c : cases)
        EXPECT_EQ(unicode::graphemeClusters(c.text), c.clusters) << c.text;
}

TEST(UnicodeTests, CountsUtf16CodeUnits)
{
    EXPECT_EQ(unicode::utf16Length(""), 0u);
    // ü is one unit, while U+1F600 needs a surrogate pair, so "a" plus it gives 3. An invalid byte
    // counts as one unit.
    EXPECT_EQ(unicode::utf16Length("Zürich"), 6u);
    EXPECT_EQ(unicode::utf16Length("a\U0001F600"), 3u);
    EXPECT_EQ(unicode::utf16Length("a\xff"), 2u);
}

TEST(UnicodeTests, FoldsCaseAndDiacriticalMarks)
{
    const struct {
        // Folding goes past removing marks: ß becomes ss, Ł and Ø lose their strokes, İ becomes
        // plain i, and Greek breathings and accents go. A stray leading mark is dropped, and CJK
        // text is unchanged.
        const char* original;
        const char* folded;
    } cases[] = {
        {"Zürich", "zurich"},
        {"ZU\u0308RICH", "zurich"},
        {"São Paulo/Guarulhos", "sao paulo/guarulhos"},
        {"Łódź", "lodz"},
        {"Straße", "strasse"},
        {"İstanbul", "istanbul"},
        {"ØRESUND", "oresund"},
        {"Ἀθῆναι", "αθηναι"},
        {"\u0301abc", "abc"}, // a stray leading mark has nothing to attach to
        {"東京", "東京"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unicode::FoldedText(c.original).text(), c.folded) << c.original;
}

TEST(UnicodeTests, FoldedPositionsMapBackToWholeOriginalCharacters)
{
    using Range = unicode::FoldedText::Range;
    // Ranges are byte offsets. In Zürich the folded zur, [0, 3), covers Z, the two-byte ü and r,
    // so it maps to [0, 4). In Straße, folded [5, 7) is the second s of ß plus e and widens to [4,
    // 7) so ß is whole. The dropped two-byte leading mark shifts abc to [2, 5).
    const struct {
        const char* original;
        std::size_t foldedBegin, foldedEnd;
        Range expected;
    } cases[] = {
        {"Zürich", 0, 3, {0, 4}},         // ü is two bytes
        {"Zu\u0308rich", 0, 2, {0, 4}},   // the trailing mark belongs to the u
        {"Zu\u0308rich", 2, 6, {4, 8}},
        {"Straße", 4, 6, {4, 6}},         // "ss" is the whole two-byte ß
        {"Straße", 4, 5, {4, 6}},         // so is one half of it
        {"Straße", 5, 7, {4, 7}},
        {"abc", 1, 1, {1, 1}},
        {"abc", 3, 3, {3, 3}},
        {"\u0301abc", 0, 3, {2, 5}},
    };
    for (const auto& c : cases) {
        const unicode::FoldedText folded(c.original);
        EXPECT_EQ(folded.originalRange(c.foldedBegin, c.foldedEnd), c.expected)
            << c.original << " [" << c.foldedBegin << ", " << c.foldedEnd << ")";
    }

    const unicode::FoldedText strasse("Straße");
    EXPECT_TRUE(strasse.isCharacterBoundary(4));
    // isCharacterBoundary takes offsets into the folded text.
    EXPECT_FALSE(strasse.isCharacterBoundary(5)); // between the two s of ß
    EXPECT_TRUE(strasse.isCharacterBoundary(6));
    EXPECT_TRUE(strasse.isCharacterBoundary(strasse.text().size()));
    // An end past the folded text, or a begin after the end, throws out_of_range.
    EXPECT_THROW(strasse.originalRange(3, 99), std::out_of_range);
    EXPECT_THROW(strasse.originalRange(4, 3), std::out_of_range);
}
