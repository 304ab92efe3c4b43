#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// A web address or address reference (RFC 3986), kept as the text it was made from.
class URL {
public:
    // Reads `text` as an address reference, absolute ("https://a.b/c") or relative ("c/d").
    // Refuses the empty text and any text holding a character an address may not contain
    // unescaped (space, control or non-ASCII characters, "<>\"\\^`{|}", a second "#", brackets
    // outside the host, "%" not followed by two hex digits) or a malformed scheme, host or port.
    static std::optional<URL> fromString(std::string_view text);

    // A "file://" address for a local path, percent-escaping what must be.
    static URL fileURL(const std::filesystem::path& path);

    const std::string& absoluteString() const { return text_; }
    // Lower-cased scheme, or empty for a relative reference.
    const std::string& scheme() const { return scheme_; }
    bool isFileURL() const { return scheme_ == "file"; }
    std::optional<std::string> host() const;
    std::optional<std::uint16_t> port() const { return port_; }
    // The percent-decoded path without a trailing slash ("/" stays "/"); empty when there is none.
    std::string path() const;
    // The path as written, escapes kept.
    std::string_view encodedPath() const { return part(path_); }
    std::optional<std::string> query() const;
    std::optional<std::string> fragment() const;

    // Same address text.
    friend bool operator==(const URL& a, const URL& b) { return a.text_ == b.text_; }

private:
    struct Span {
        std::size_t begin = 0;
        std::size_t length = 0;
        bool present = false;
    };

    URL() = default;
    std::string_view part(Span span) const { return std::string_view(text_).substr(span.begin, span.length); }
    std::optional<std::string> optionalPart(Span span) const;

    std::string text_;
    std::string scheme_;
    Span host_;
    Span path_;
    Span query_;
    Span fragment_;
    std::optional<std::uint16_t> port_;
};

// Decodes %XX escapes; bytes that do not form an escape are kept as they are.
std::string percentDecoded(std::string_view text);

} // namespace foundation

template <>
struct std::hash<foundation::URL> {
    std::size_t operator()(const foundation::URL& url) const noexcept
    {
        return std::hash<std::string>{}(url.absoluteString());
    }
};
