#include "Foundation/Detail/PropertyListTexts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace foundation::detail {

namespace {

constexpr char binaryMagic[] = "bplist00";
constexpr std::size_t magicSize = sizeof binaryMagic - 1;
constexpr std::size_t trailerSize = 32;

// The big-endian unsigned number of `width` bytes at `at`, or nothing when out of range.
std::optional<std::uint64_t> bigEndian(const Data& data, std::uint64_t at, std::uint64_t width)
{
    if (width == 0 || width > 8 || at > data.size() || width > data.size() - at)
        return std::nullopt;
    std::uint64_t value = 0;
    for (std::uint64_t i = 0; i < width; ++i)
        value = value << 8 | data.bytes()[at + i];
    return value;
}

// Whether the string object at `offset` (ASCII or UTF-16) holds a NUL character.
bool stringHoldsNul(const Data& data, std::uint64_t offset)
{
    const std::uint8_t marker = data.bytes()[offset];
    const int kind = marker >> 4;
    if (kind != 0x5 && kind != 0x6)
        return false;
    std::uint64_t count = marker & 0x0f;
    std::uint64_t start = offset + 1;
    if (count == 0x0f) {
        // The length follows as an integer object.
        const auto intMarker = bigEndian(data, start, 1);
        if (!intMarker || (*intMarker >> 4) != 0x1)
            return false;
        const std::uint64_t width = std::uint64_t{1} << (*intMarker & 0x0f);
        const auto length = bigEndian(data, start + 1, width);
        if (!length)
            return false;
        count = *length;
        start += 1 + width;
    }
    const std::uint64_t unit = kind == 0x5 ? 1 : 2;
    if (start > data.size())
        return false;
    const std::uint64_t available = (data.size() - start) / unit;
    const std::uint64_t units = std::min(count, available);
    for (std::uint64_t i = 0; i < units; ++i) {
        const std::uint8_t* at = data.bytes() + start + i * unit;
        if (at[0] == 0 && (unit == 1 || at[1] == 0))
            return true;
    }
    return false;
}

bool binaryTextHoldsNul(const Data& data)
{
    if (data.size() < magicSize + trailerSize)
        return false;
    const std::uint64_t trailer = data.size() - trailerSize;
    const auto offsetWidth = bigEndian(data, trailer + 6, 1);
    const auto objects = bigEndian(data, trailer + 8, 8);
    const auto table = bigEndian(data, trailer + 24, 8);
    if (!offsetWidth || !objects || !table || *offsetWidth == 0 || *offsetWidth > 8 || *table > trailer ||
        *objects > (trailer - *table) / *offsetWidth)
        return false;
    for (std::uint64_t i = 0; i < *objects; ++i) {
        const auto offset = bigEndian(data, *table + i * *offsetWidth, *offsetWidth);
        if (offset && *offset < trailer && stringHoldsNul(data, *offset))
            return true;
    }
    return false;
}

} // namespace

bool propertyListTextHoldsNul(const Data& data)
{
    if (data.size() >= magicSize && std::memcmp(data.bytes(), binaryMagic, magicSize) == 0)
        return binaryTextHoldsNul(data);
    // No NUL belongs anywhere in XML.
    return std::find(data.begin(), data.end(), std::uint8_t{0}) != data.end();
}

} // namespace foundation::detail
