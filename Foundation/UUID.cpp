/*
 * Makes random version 4 identifiers and converts them to and from the 36-character text form of
 * 32 hex digits with dashes at offsets 8, 13, 18 and 23. Parsing walks the text once, checking
 * each dash position and turning every other pair of hex digits into one byte, in order.
 */
#include "Foundation/UUID.h"

#include <random>

namespace foundation {

namespace {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

constexpr bool isDashPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

} // namespace

UUID::UUID()
{
    // random_device reads the kernel's random source, so identifiers do not repeat across runs.
    std::random_device random;
    // Each draw fills four bytes, lowest byte first, so the 16 bytes take four draws.
    for (std::size_t i = 0; i < bytes_.size(); i += 4) {
        const auto word = random();
        for (std::size_t j = 0; j < 4; ++j)
            bytes_[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    bytes_[6] = static_cast<std::uint8_t>((bytes_[6] & 0x0F) | 0x40); // version 4
    bytes_[8] = static_cast<std::uint8_t>((bytes_[8] & 0x3F) | 0x80); // RFC 4122 variant
}

std::optional<UUID> UUID::fromString(std::string_view text)
{
    // 36 is 32 hex digits plus 4 dashes; any other length is refused before the loop.
    if (text.size() != 36)
        return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (isDashPosition(i)) {
            if (text[i] != '-')
                return std::nullopt;
            ++i;
            continue;
        }
        const int high = hexDigitValue(text[i]);
        const int low = hexDigitValue(text[i + 1]);
        // Also refuses a pair whose second digit would fall on a dash position.
        if (high < 0 || low < 0 || isDashPosition(i + 1))
            return std::nullopt;
        bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return UUID(bytes);
}

std::string UUID::uuidString() const
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 4, 2, 2, 2 and 6 bytes, which is
        // 8-4-4-4-12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(digits[bytes_[i] >> 4]);
        text.push_back(digits[bytes_[i] & 0xF]);
    }
    return text;
}

} // namespace foundation
