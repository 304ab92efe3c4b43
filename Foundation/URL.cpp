/*
 * Parses address references into one kept text plus offset spans for host, path, query and
 * fragment, so the accessors slice the original text instead of holding copies. fromString scans
 * left to right: an optional scheme, then an optional "//" authority with userinfo, host and port,
 * then path, query and fragment, and refuses the text as soon as a piece is malformed. host and
 * path percent-decode their slices, while query and fragment return them as written. fileURL
 * escapes a filesystem path and then goes through the same parser.
 */
#include "Foundation/URL.h"

#include <algorithm>
#include <cctype>

namespace foundation {

namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Expects isHex(c); "| 0x20" lower-cases an ASCII letter, so 'B' (0x42) becomes 'b' (0x62) and
// gives 11.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

bool isUnreserved(char c) { return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool isSubDelimiter(char c) { return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos; }

// Characters allowed unescaped in a path, query or fragment (brackets and "#" are checked apart).
bool isPlainCharacter(char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':' || c == '@' || c == '/' || c == '?'; }

// `text` holds only characters `allowed` accepts and well-formed %XX escapes.
template <typename Allowed>
bool isEscapedText(std::string_view text, Allowed allowed)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Needs two characters after the "%": in "a%4" (size 3, i = 1) 3 >= 3 refuses, while
            // "%41" (i = 0) passes since 2 < 3.
            if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2]))
                return false;
            i += 2;
        } else if (!allowed(text[i])) {
            return false;
        }
    }
    return true;
}

bool isWellFormed(std::string_view text) { return isEscapedText(text, isPlainCharacter); }

bool isValidScheme(std::string_view scheme)
{
    // A scheme must start with a letter; later characters may also be digits, "+", "-" or ".".
    if (scheme.empty() || !isAlpha(scheme.front()))
        return false;
    return std::all_of(scheme.begin(), scheme.end(),
                       [](char c) { return isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.'; });
}

bool isValidHost(std::string_view host)
{
    if (!host.empty() && host.front() == '[') {
        // An IP literal: hex digits, colons and dots (IPv6, possibly with an IPv4 tail).
        if (host.size() < 3 || host.back() != ']')
            return false;
        const auto inner = host.substr(1, host.size() - 2);
        // Only the character set inside the brackets is checked, not how the groups are laid out.
        return std::all_of(inner.begin(), inner.end(), [](char c) { return isHex(c) || c == ':' || c == '.'; });
    }
    return isEscapedText(host, [](char c) { return isUnreserved(c) || isSubDelimiter(c); });
}

} // namespace

std::string percentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it is copied as is, so "%4" stays "%4"; decoded bytes
        // can be any value, including NUL.
        if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::optional<URL> URL::fromString(std::string_view text)
{
    if (text.empty())
        return std::nullopt;

    URL url;
    // The spans set below are offsets into text_, so it is filled first.
    url.text_ = std::string(text);
    std::size_t at = 0;

    // Scheme: letters before the first ":" that comes ahead of any "/", "?" or "#".
    const std::size_t colon = text.find(':');
    const std::size_t firstDelimiter = text.find_first_of("/?#");
    // A colon only ends a scheme when it comes before any "/", "?" or "#": "mailto:x" has a
    // scheme, "a/b:c" is a relative path.
    if (colon != std::string_view::npos && (firstDelimiter == std::string_view::npos || colon < firstDelimiter)) {
        const auto scheme = text.substr(0, colon);
        if (!isValidScheme(scheme))
            return std::nullopt;
        url.scheme_.resize(scheme.size());
        std::transform(scheme.begin(), scheme.end(), url.scheme_.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        at = colon + 1;
    }

    // Authority: "//" userinfo@host:port.
    if (text.substr(at, 2) == "//") {
        at += 2;
        // The authority runs to the first "/", "?" or "#" after "//", or to the end of the text.
        const std::size_t end = std::min(text.find_first_of("/?#", at), text.size());
        auto authority = text.substr(at, end - at);
        std::size_t hostBegin = at;
        if (const auto atSign = authority.rfind('@'); atSign != std::string_view::npos) {
            const auto userInfo = authority.substr(0, atSign);
            if (userInfo.find_first_of("[]@") != std::string_view::npos || !isWellFormed(userInfo))
                return std::nullopt;
            // hostBegin is an offset into the whole text, because host_ spans text_, not the
            // authority view.
            hostBegin = at + atSign + 1;
            authority = authority.substr(atSign + 1);
        }
        // A port follows the last ":" that is not inside an IP literal.
        const std::size_t closing = authority.rfind(']');
        const std::size_t portColon = authority.rfind(':');
        std::size_t hostLength = authority.size();
        // In "[::1]:80" the last ":" (5) comes after "]" (4), so "80" is the port; in "[::1]" the
        // last ":" (2) is inside the brackets, so there is none.
        if (portColon != std::string_view::npos && (closing == std::string_view::npos || portColon > closing)) {
            const auto port = authority.substr(portColon + 1);
            // The length check keeps the accumulation below from overflowing; "65536" passes it
            // and is caught by the value check. An empty port, as in "host:", is allowed and
            // leaves port_ unset.
            if (!std::all_of(port.begin(), port.end(), isDigit) || port.size() > 5)
                return std::nullopt;
            if (!port.empty()) {
                unsigned value = 0;
                for (char c : port)
                    value = value * 10 + static_cast<unsigned>(c - '0');
                if (value > 65535)
                    return std::nullopt;
                url.port_ = static_cast<std::uint16_t>(value);
            }
            hostLength = portColon;
        }
        const auto host = authority.substr(0, hostLength);
        if (!isValidHost(host))
            return std::nullopt;
        url.host_ = {hostBegin, host.size(), true};
        at = end;
    }

    // The path runs up to "?" or "#" and is always marked present, even when empty.
    const std::size_t pathEnd = std::min(text.find_first_of("?#", at), text.size());
    url.path_ = {at, pathEnd - at, true};
    at = pathEnd;
    if (at < text.size() && text[at] == '?') {
        const std::size_t end = std::min(text.find('#', at), text.size());
        // The query span leaves out the "?" itself.
        url.query_ = {at + 1, end - at - 1, true};
        at = end;
    }
    // The fragment takes the rest of the text, so a second "#" falls inside it and fails the check
    // below, since "#" is not a plain character.
    if (at < text.size() && text[at] == '#')
        url.fragment_ = {at + 1, text.size() - at - 1, true};

    // Validation runs on the sliced pieces, after all the delimiters have been found.
    for (const Span span : {url.path_, url.query_, url.fragment_}) {
        if (!isWellFormed(url.part(span)))
            return std::nullopt;
    }
    return url;
}

URL URL::fileURL(const std::filesystem::path& path)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "file://";
    // The path is made absolute and normalised first. Every byte outside the allowed set,
    // including "?", "#", space and each byte of a non-ASCII character, becomes an upper-case %XX,
    // so it cannot be read as a delimiter.
    for (const char c : std::filesystem::absolute(path).lexically_normal().string()) {
        if (isUnreserved(c) || c == '/' || isSubDelimiter(c) || c == ':' || c == '@') {
            text.push_back(c);
        } else {
            const auto byte = static_cast<unsigned char>(c);
            text += {'%', digits[byte >> 4], digits[byte & 0xF]};
        }
    }
    // Every character is now either plain or escaped, so this cannot fail.
    return *fromString(text);
}

std::optional<std::string> URL::optionalPart(Span span) const
{
    if (!span.present)
        return std::nullopt;
    return std::string(part(span));
}

std::optional<std::string> URL::host() const
{
    if (!host_.present)
        return std::nullopt;
    return percentDecoded(part(host_));
}

std::string URL::path() const
{
    std::string decoded = percentDecoded(part(path_));
    // The slash is stripped after decoding, so "/a/b/" and "/a%2F" both give "/a"; a lone "/" is
    // kept.
    if (decoded.size() > 1 && decoded.back() == '/')
        decoded.pop_back();
    return decoded;
}

// Query and fragment come back as written, escapes kept.
std::optional<std::string> URL::query() const { return optionalPart(query_); }
std::optional<std::string> URL::fragment() const { return optionalPart(fragment_); }

} // namespace foundation
