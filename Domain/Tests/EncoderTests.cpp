/*
 * Tests the rotating character wheel and the redemption-code encoder built on it. The wheel writes
 * a number least significant digit first, adding a rotation that grows by one for each character
 * written and carries over between calls, then puts the most significant character first. Decoding
 * reads from the end and subtracts the same rotation, so only a wheel in the same state reads a
 * text back. The encoder joins segments that fresh wheels can read and appends a check character
 * from a second alphabet. Malformed outlet or type text yields an empty code, while values the
 * wheel cannot write throw Wheel::Error.
 */
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "Domain/Base29Encoder/Encoder.h"
#include "Domain/Base29Encoder/EncodingCharacterWheel.h"
#include "Domain/Tests/EqualityCase.h"

namespace domain {
namespace {

using Wheel = EncodingCharacterWheel;
using ErrorCase = Wheel::Error::Case;

// Base ten, so every expected text can be traced digit by digit.
const std::string digits = "0123456789";
// Twenty-nine characters, for round trips in a base other than ten.
const std::string base29 = "ABCDEFGHJKLMNPQRSTUVWXYZ23456";

// Passes only if call throws Wheel::Error with the expected case and character. A normal return is
// a failure, and any other exception escapes the test. The character defaults to empty, so a check
// that names none requires an empty character.
void expectWheelError(const std::function<void()>& call, ErrorCase expected, const std::string& character = {}) {
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const Wheel::Error& error) {
        EXPECT_EQ(error.errorCase(), expected);
        EXPECT_EQ(error.character(), character);
    }
}

TEST(EncodingCharacterWheelTests, EncodesOnAFreshWheel) {
    struct Case {
        std::int64_t value;
        std::int64_t minimumLength;
        std::string text;
    };
    // 4711 with minimum length 6 has digits 1,1,7,4,0,0 from the least significant. Adding
    // rotations 0 to 5 gives 1,2,9,7,4,5, which is written back to front as 547921. A minimum
    // below the digit count adds no padding, zero with length 0 writes nothing, and a negative
    // length acts like none.
    for (const Case& c : std::vector<Case>{
             {0, 0, ""}, {0, 1, "0"}, {0, 3, "210"}, {4711, 6, "547921"}, {4711, 2, "7921"}, {7, -1, "7"}}) {
        SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.minimumLength));
        EXPECT_EQ(Wheel(digits).encode(c.value, c.minimumLength), c.text);
    }
}

TEST(EncodingCharacterWheelTests, RotationContinuesAcrossCalls) {
    Wheel wheel(digits);
    EXPECT_EQ(wheel.encode(0, 1), "0");
    // The second call starts at rotation 1, so zero comes out as 1.
    EXPECT_EQ(wheel.encode(0, 1), "1");

    Wheel afterCode(digits);
    afterCode.encode(4711, 6);
    // After the six characters written for 4711 the rotation stands at 6.
    EXPECT_EQ(afterCode.encode(0, 1), "6");
}

TEST(EncodingCharacterWheelTests, DecodesWhatAFreshWheelWrote) {
    EXPECT_EQ(Wheel(digits).decode("547921"), 4711);
    EXPECT_EQ(Wheel(digits).decode(""), 0);

    Wheel rotated(digits);
    rotated.encode(0, 1);
    // One earlier character shifts every position by one, so the same text reads as another
    // number.
    EXPECT_NE(rotated.decode("547921"), 4711);

    for (std::int64_t value : {std::int64_t{0}, std::int64_t{28}, std::int64_t{29}, std::int64_t{123456789},
                               std::numeric_limits<std::int64_t>::max()}) {
        SCOPED_TRACE(value);
        // A fresh wheel on each side makes the round trip hold up to the largest int64 value in
        // base 29.
        EXPECT_EQ(Wheel(base29).decode(Wheel(base29).encode(value, 6)), value);
    }
}

TEST(EncodingCharacterWheelTests, PositionRotatesOnlyWhenAsked) {
    Wheel still(digits);
    // With false the wheel only reads, so the same character keeps its index.
    EXPECT_EQ(still.position("7", false), 7);
    EXPECT_EQ(still.position("7", false), 7);

    Wheel turning(digits);
    // By default each read turns the wheel, so the same character counts one less each time.
    EXPECT_EQ(turning.position("7"), 7);
    EXPECT_EQ(turning.position("7"), 6);
    EXPECT_EQ(turning.position("7"), 5);

    // A duplicated character resolves to its last occurrence: "a" sits at 0 and 3, and 3 is
    // returned.
    EXPECT_EQ(Wheel("abca").position("a"), 3);
}

TEST(EncodingCharacterWheelTests, ChecksumWeighsOddPlacesTwiceAndNeverRotates) {
    Wheel wheel(digits);
    // Every second character, starting with the second, is doubled: 2×(5+7+2+4+5+5+0)=56 plus
    // 0+4+9+1+3+1+2=20 gives 76. The later encode still writes 0, so checksums leave the rotation
    // alone.
    EXPECT_EQ(wheel.checksum("05479214351520"), 76);
    EXPECT_EQ(wheel.checksum("05479214351520"), 76);
    EXPECT_EQ(wheel.checksum(""), 0);
    EXPECT_EQ(wheel.encode(0, 1), "0");
}

TEST(EncodingCharacterWheelTests, CharactersAreGraphemeClustersComparedCanonically) {
    const std::string flag = "\xF0\x9F\x87\xAC\xF0\x9F\x87\xA7";
    const std::string alphabet = "a" + test::decomposedE + flag + "b";
    // Base 4 means decomposedE and flag each count as a single character.
    EXPECT_EQ(Wheel(alphabet).base(), 4);
    // The precomposed form finds the decomposed entry at index 1 by canonical comparison.
    EXPECT_EQ(Wheel(alphabet).position(test::precomposedE), 1);
    EXPECT_EQ(Wheel(alphabet).encode(2, 1), flag);
    EXPECT_EQ(Wheel(alphabet).decode(Wheel(alphabet).encode(1000, 8)), 1000);
}

TEST(EncodingCharacterWheelTests, RefusesWhatItCannotCountWithAnError) {
    expectWheelError([] { Wheel(digits).position("x"); }, ErrorCase::unexpected, "x");
    expectWheelError([] { Wheel(digits).decode("12x4"); }, ErrorCase::unexpected, "x");
    expectWheelError([] { Wheel(digits).checksum("1x"); }, ErrorCase::unexpected, "x");
    // A wheel with no characters cannot write even zero.
    expectWheelError([] { Wheel("").encode(1, 0); }, ErrorCase::alphabetTooShort);
    expectWheelError([] { Wheel("").encode(0, 1); }, ErrorCase::alphabetTooShort);
    // One character can write only zeros, so 5 fails while the last check pads 0 to "aaa".
    expectWheelError([] { Wheel("a").encode(5, 0); }, ErrorCase::alphabetTooShort);
    expectWheelError([] { Wheel(digits).encode(-1, 0); }, ErrorCase::negativeValue);
    expectWheelError([] { Wheel(digits).character(-1); }, ErrorCase::negativeValue);
    expectWheelError([] { Wheel(digits).decode(std::string(20, '1')); }, ErrorCase::outOfRange);
    expectWheelError([] { Wheel(digits).decode("98765432109876543210"); }, ErrorCase::outOfRange);
    EXPECT_EQ(Wheel("a").encode(0, 3), "aaa");
}

// Fixes every offer field except the type, the only one these tests vary.
Offer offerOfType(std::string type) {
    return Offer("O1", "Title", "Description", {}, std::move(type), {}, "", 0, OfferCategory::retail, {}, {}, true);
}

// Fixes every outlet field except the offer outlet number, which the encoder writes as a segment.
Outlet outletNumbered(std::string offerOutletId) {
    return Outlet("S1", std::move(offerOutletId), "Shop", std::nullopt, "LHR", "", "", "");
}

TEST(EncoderTests, WritesTheRedemptionCode) {
    struct Case {
        std::string name;
        std::string checkAlphabet;
        std::int64_t tokenID;
        std::string outletNumber;
        std::string type;
        std::string code;
    };
    // Each valid code is 05479214351520 plus a check character chosen by checksum 76 modulo the
    // check alphabet's size. Digits give 6, ABC gives B (76 mod 3 = 1) and 26 letters give Y (76
    // mod 26 = 24). A remainder of 0 writes no character, as with A, or with type 6, whose
    // thirteenth character adds 4 to reach 80.
    for (const Case& c : std::vector<Case>{
             {"worked example", digits, 4711, "305", "2", "054792143515206"},
             {"check value 0 writes no character", digits, 4711, "305", "6", "05479214351560"},
             {"plus sign", digits, 4711, "+305", "2", "054792143515206"},
             {"short check alphabet", "ABC", 4711, "305", "2", "05479214351520B"},
             {"long check alphabet", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 4711, "305", "2", "05479214351520Y"},
             {"one-character check alphabet", "A", 4711, "305", "2", "05479214351520"},
             {"empty outlet number", digits, 4711, "", "2", ""},
             {"letter in outlet number", digits, 4711, "3a5", "2", ""},
             {"space before outlet number", digits, 4711, " 305", "2", ""},
             {"space after outlet number", digits, 4711, "305 ", "2", ""},
             {"sign alone", digits, 4711, "+", "2", ""},
             {"outlet number beyond 64 bits", digits, 4711, "9223372036854775808", "2", ""},
             {"type not a number", digits, 4711, "305", "two", ""},
         }) {
        // Outlet text must be digits with at most a leading plus and must fit a signed 64-bit
        // value. Anything else, or a non-numeric type, gives an empty code rather than an error.
        SCOPED_TRACE(c.name);
        const Encoder encoder(digits, c.checkAlphabet);
        EXPECT_EQ(encoder.encode(offerOfType(c.type), outletNumbered(c.outletNumber), c.tokenID), c.code);
    }
}

TEST(EncoderTests, LongTokenSegmentIsWrittenInFull) {
    // The token takes seven characters from index 1 and the outlet the five after it, each
    // readable by a fresh wheel, so a token longer than six digits is not cut short.
    const std::string code = Encoder(digits, digits).encode(offerOfType("2"), outletNumbered("305"), 1234567);
    EXPECT_EQ(Wheel(digits).decode(code.substr(1, 7)), 1234567);
    EXPECT_EQ(Wheel(digits).decode(code.substr(8, 5)), 305);

    // Two calls on one const encoder agree, so no rotation is carried from one code to the next.
    const Encoder encoder(base29, "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ");
    EXPECT_EQ(encoder.encode(offerOfType("7"), outletNumbered("12345"), 98765),
              encoder.encode(offerOfType("7"), outletNumbered("12345"), 98765));
}

TEST(EncoderTests, FailsInsteadOfWritingAnUnreadableCode) {
    const auto offer = offerOfType("2");
    const auto outlet = outletNumbered("305");
    // Negative numbers throw, unlike other bad outlet text, which only empties the code.
    expectWheelError([&] { Encoder(digits, digits).encode(offer, outlet, -1); }, ErrorCase::negativeValue);
    expectWheelError([&] { Encoder(digits, digits).encode(offer, outletNumbered("-305"), 1); },
                     ErrorCase::negativeValue);
    // An empty check alphabet, or a code alphabet of zero or one character, counts as too short.
    expectWheelError([&] { Encoder(digits, "").encode(offer, outlet, 4711); }, ErrorCase::alphabetTooShort);
    expectWheelError([&] { Encoder("a", digits).encode(offer, outlet, 4711); }, ErrorCase::alphabetTooShort);
    expectWheelError([&] { Encoder("", digits).encode(offer, outlet, 4711); }, ErrorCase::alphabetTooShort);
    // A lone combining mark merges with the character before it once the segments are joined.
    expectWheelError([&] { Encoder("\xCC\x81" "123456789", digits).encode(offer, outlet, 4711); },
                     ErrorCase::unexpected, "2\xCC\x81");
}

}  // namespace
}  // namespace domain
