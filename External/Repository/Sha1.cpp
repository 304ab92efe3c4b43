/*
 * Computes the SHA-1 digest of a byte string and renders it as hex. Each full 64-byte block is
 * compressed straight from the input. The remaining bytes are copied into a zeroed buffer,
 * followed by the 0x80 marker and the 64-bit big-endian bit count, and compressed as one or two
 * more blocks. The five-word state array is the only thing the blocks share, and its words are
 * printed in order, eight hex digits each.
 */
#include "External/Repository/Sha1.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace external {

namespace {

std::uint32_t rotl(std::uint32_t value, int bits)
{
    // Every caller passes 1, 5 or 30, so neither shift reaches 32.
    return (value << bits) | (value >> (32 - bits));
}

void compress(std::array<std::uint32_t, 5>& h, const unsigned char* block)
{
    std::uint32_t w[80];
    // Each block is read as sixteen big-endian 32-bit words.
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
               std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 80; ++i)
        w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        const std::uint32_t t = rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rotl(b, 30);
        b = a;
        a = t;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
}

} // namespace

std::string sha1Hex(std::string_view bytes)
{
    std::array<std::uint32_t, 5> h = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t full = bytes.size() / 64 * 64;
    for (std::size_t at = 0; at < full; at += 64)
        compress(h, data + at);

    unsigned char tail[128] = {};
    const std::size_t rest = bytes.size() - full;
    for (std::size_t i = 0; i < rest; ++i)
        tail[i] = data[full + i];
    tail[rest] = 0x80;
    // The bit count fills the last 8 bytes of the final block, so one block is enough only when
    // the marker lands before byte 56. A 55-byte rest puts 0x80 at 55 and the count at 56..63. A
    // 56-byte rest needs a second block.
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    compress(h, tail);
    if (tailSize == 128)
        compress(h, tail + 64);

    std::string out;
    char buffer[9];
    for (auto word : h) {
        std::snprintf(buffer, sizeof buffer, "%08x", word);
        out += buffer;
    }
    return out;
}

} // namespace external
