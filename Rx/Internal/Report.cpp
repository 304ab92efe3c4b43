#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "Rx/Observable.h"

namespace rx::detail {

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0 when the byte there starts none
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t sequenceLength(std::string_view text, std::size_t at, char32_t& value)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        value = lead;
        return 1;
    }
    if (lead < 0xC2 || lead > 0xF4)
        return 0;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    value = lead & (0x7F >> length);
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

// What an error says may come from outside (a file's bytes): as every log line of the app, each
// byte that is not UTF-8, and each byte of a control character (C0, DEL, C1), is written "\xNN",
// so the message can neither break the line nor drive the terminal. The same rule as
// foundation::unicode::printable, kept here because this layer sees no other.
std::string printable(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t value = 0;
        const std::size_t length = sequenceLength(text, at, value);
        const bool escaped = length == 0 || value < 0x20 || value == 0x7F || (value >= 0x80 && value < 0xA0);
        for (std::size_t i = at; i < at + (length == 0 ? 1 : length); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (escaped)
                out.append({'\\', 'x', hex[byte >> 4], hex[byte & 0xF]});
            else
                out.push_back(text[i]);
        }
        at += length == 0 ? 1 : length;
    }
    return out;
}

void report(const char* what, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rx: %s: %s\n", what, printable(e.what()).c_str());
    } catch (...) {
        std::fprintf(stderr, "rx: %s\n", what);
    }
}

}  // namespace

void reportUnhandledError(const std::exception_ptr& error) { report("unhandled error", error); }

void reportBindingError(const std::exception_ptr& error) { report("binding error", error); }

}  // namespace rx::detail
