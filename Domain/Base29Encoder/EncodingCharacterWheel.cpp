/*
 * Implements the rotating numeral wheel. Writing maps each digit through character(), which
 * offsets it by the rotation and then advances the rotation. Reading maps each character back
 * through a lazily built lookup that undoes the same offset. Rotation, sums and powers all go
 * through checked helpers, so overflow throws Error::outOfRange instead of wrapping.
 */
#include "Domain/Base29Encoder/EncodingCharacterWheel.h"

#include <algorithm>
#include <utility>

#include "Foundation/Unicode.h"

namespace domain {

namespace {

std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) throw EncodingCharacterWheel::Error::outOfRange();
    return result;
}

std::int64_t checkedMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) throw EncodingCharacterWheel::Error::outOfRange();
    return result;
}

}  // namespace

EncodingCharacterWheel::Error::Error(Case errorCase, std::string character, std::string message)
    : case_(errorCase), character_(std::move(character)), message_(std::move(message)) {}

// The message repeats the character for what(); operator== compares only the case and the
// character, not this text.
EncodingCharacterWheel::Error EncodingCharacterWheel::Error::unexpected(std::string character) {
    std::string message = "unexpected character '" + character + "'";
    return Error(Case::unexpected, std::move(character), std::move(message));
}

EncodingCharacterWheel::Error EncodingCharacterWheel::Error::alphabetTooShort() {
    return Error(Case::alphabetTooShort, {}, "the alphabet is too short to count in");
}

EncodingCharacterWheel::Error EncodingCharacterWheel::Error::negativeValue() {
    return Error(Case::negativeValue, {}, "a negative value cannot be written");
}

EncodingCharacterWheel::Error EncodingCharacterWheel::Error::outOfRange() {
    return Error(Case::outOfRange, {}, "the value lies outside the 64-bit range");
}

std::size_t EncodingCharacterWheel::CanonicalHash::operator()(const std::string& text) const {
    return foundation::unicode::canonicalHash(text);
}

bool EncodingCharacterWheel::CanonicalEqual::operator()(const std::string& a, const std::string& b) const {
    return foundation::unicode::canonicallyEqual(a, b);
}

// Each grapheme cluster is one digit, so a character made of several bytes or code points still
// counts once in base().
EncodingCharacterWheel::EncodingCharacterWheel(std::string_view alphabet)
    : encoding_(foundation::unicode::graphemeClusters(alphabet)) {}

std::string EncodingCharacterWheel::character(std::int64_t index) {
    // An empty alphabet would divide by zero; a negative index would fall before the alphabet.
    if (encoding_.empty()) throw Error::alphabetTooShort();
    // Example with the alphabet ABC: at rotation 1, index 2 gives k = 3 and r = 0, so A is written
    // and the rotation becomes 2.
    const std::int64_t k = checkedAdd(rotation_, index);
    if (k < 0) throw Error::negativeValue();
    const std::int64_t r = k % base();
    rotation_ = checkedAdd(rotation_, 1);
    return encoding_[static_cast<std::size_t>(r)];
}

std::int64_t EncodingCharacterWheel::position(const std::string& character, bool rotate) {
    const auto& map = decoding();
    const auto found = map.find(character);
    if (found == map.end()) throw Error::unexpected(character);
    const std::int64_t n = base();
    // The inner % n keeps the subtraction small, and + n then % n folds a negative remainder into
    // [0, n). With ABC, A at rotation 4 gives (0 - 1) % 3 = -1, which becomes 2.
    const std::int64_t result = ((found->second - rotation_ % n) % n + n) % n;
    if (rotate) rotation_ = checkedAdd(rotation_, 1);
    return result;
}

const EncodingCharacterWheel::DecodingMap& EncodingCharacterWheel::decoding() {
    // The map is built once, on first lookup; encoding_ is only set at construction, so the map
    // never goes stale.
    if (!decoding_) {
        DecodingMap map;
        map.reserve(encoding_.size());
        for (std::size_t i = 0; i < encoding_.size(); ++i) {
            map.insert_or_assign(encoding_[i], static_cast<std::int64_t>(i));
        }
        decoding_ = std::move(map);
    }
    return *decoding_;
}

std::string EncodingCharacterWheel::encode(std::int64_t value, std::int64_t minimumLength) {
    if (value < 0) throw Error::negativeValue();
    // Dividing by one never reaches zero.
    if (value != 0 && base() < 2) throw Error::alphabetTooShort();
    std::vector<std::string> written;
    // Digits come least significant first, so the lowest digit uses rotation 0. With ABC,
    // encode(5, 2) writes C for 5 % 3. It then writes C for 1 at rotation 1 (k = 2), and the
    // reversal yields CC.
    for (std::int64_t v = value; v != 0; v /= base()) written.push_back(character(v % base()));
    while (static_cast<std::int64_t>(written.size()) < minimumLength) written.push_back(character(0));
    std::string text;
    for (auto it = written.rbegin(); it != written.rend(); ++it) text += *it;
    return text;
}

std::int64_t EncodingCharacterWheel::decode(std::string_view text) {
    const auto characters = foundation::unicode::graphemeClusters(text);
    std::vector<std::int64_t> positions;
    positions.reserve(characters.size());
    // Reading from the last character repeats the order encode wrote them, so the rotations line
    // up. CC at rotation 0 gives positions 2 then 1, and 2 + 1 * 3 = 5.
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) positions.push_back(position(*it));

    std::int64_t result = 0;
    std::int64_t power = 1;
    for (std::size_t j = 0; j < positions.size(); ++j) {
        // Exact integer powers: a floating-point power loses digits above 2^53.
        if (j > 0) power = checkedMultiply(power, base());
        result = checkedAdd(result, checkedMultiply(positions[j], power));
    }
    return result;
}

std::int64_t EncodingCharacterWheel::checksum(std::string_view text) {
    const auto characters = foundation::unicode::graphemeClusters(text);
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Weights follow the order from the front. With ABC at rotation 0, CC sums to 2 * 1 + 2 *
        // 2 = 6.
        const std::int64_t weight = i % 2 == 0 ? 1 : 2;
        sum = checkedAdd(sum, checkedMultiply(position(characters[i], false), weight));
    }
    return sum;
}

}  // namespace domain
