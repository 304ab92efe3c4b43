#include "Domain/UseCase/StringMatch.h"

#include <array>

#include "Foundation/Unicode.h"

namespace domain {
namespace {

// Brackets and parentheses are dropped from a searched text before matching.
constexpr bool isRemovedFromText(char c) {
    return c == '(' || c == ')' || c == '[' || c == ']';
}

constexpr bool isWordSeparator(char c) {
    return c == ' ' || c == '-' || c == '/';
}

// The leading run cleaned off a query: U+0020 to U+002F.
bool isLeadingQueryNoise(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte <= 0x2F;
}

bool isAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

constexpr char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t utf16Offset(std::string_view text, std::size_t byteOffset) {
    return foundation::unicode::utf16Length(text.substr(0, byteOffset));
}

// Whether the user-perceived character that ends at `begin` starts with a word separator. The
// character's first scalar decides, so a separator carrying combining marks still counts.
bool followsWordSeparator(std::string_view cleaned, std::size_t begin) {
    const auto clusters = foundation::unicode::graphemeClusters(cleaned.substr(0, begin));
    return !clusters.empty() && isWordSeparator(clusters.back().front());
}

enum class ByteClass : unsigned char { plain, removed, separator, nonAscii };

constexpr std::array<ByteClass, 256> byteClasses = [] {
    std::array<ByteClass, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const char byte = static_cast<char>(c);
        classes[c] = c >= 0x80                 ? ByteClass::nonAscii
                     : isRemovedFromText(byte) ? ByteClass::removed
                     : isWordSeparator(byte)   ? ByteClass::separator
                                               : ByteClass::plain;
    }
    return classes;
}();

constexpr std::array<unsigned char, 256> loweredBytes = [] {
    std::array<unsigned char, 256> bytes{};
    for (int c = 0; c < 256; ++c) bytes[c] = static_cast<unsigned char>(lowered(static_cast<char>(c)));
    return bytes;
}();

// Whether an ASCII query may occur at byte `at` of `text`, brackets skipped. A non-ASCII
// character could fold to anything, so it leaves the question open.
bool mayOccurAt(std::string_view text, std::size_t at, std::string_view query) {
    std::size_t matched = 0;
    for (std::size_t i = at; i < text.size() && matched < query.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) return true;
        if (isRemovedFromText(c)) continue;
        if (lowered(c) != query[matched]) return false;
        ++matched;
    }
    return matched == query.size();
}

}  // namespace

SearchQuery::SearchQuery(std::string_view typed) {
    std::size_t first = 0;
    while (first < typed.size() && isLeadingQueryNoise(typed[first])) ++first;
    const std::string_view cleaned = typed.substr(first);
    if (isAscii(cleaned)) {
        folded_.reserve(cleaned.size());
        for (const char c : cleaned) folded_.push_back(lowered(c));
    } else {
        folded_ = foundation::unicode::FoldedText(cleaned).text();
    }
    isAscii_ = isAscii(folded_);
}

std::optional<TextMatch> SearchQuery::match(std::string_view text) const {
    if (folded_.empty()) return std::nullopt;
    if (!isAscii_) {
        // An ASCII text folds to ASCII only.
        return isAscii(text) ? std::nullopt : matchUnicode(text);
    }
    // Most texts are ruled out by the characters at their word starts, before any copying or
    // folding.
    if (!mayStartAWord(text)) return std::nullopt;
    return isAscii(text) ? matchAscii(text) : matchUnicode(text);
}

std::optional<TextMatch> SearchQuery::matchAscii(std::string_view text) const {
    std::array<char, 128> small;
    std::string large;
    char* cleaned = small.data();
    if (text.size() > small.size()) {
        large.resize(text.size());
        cleaned = large.data();
    }
    std::size_t length = 0;
    for (const char c : text) {
        if (!isRemovedFromText(c)) cleaned[length++] = lowered(c);
    }
    const std::string_view haystack(cleaned, length);

    for (std::size_t from = 0; from < length;) {
        const std::size_t start = haystack.find(folded_, from);
        if (start == std::string_view::npos) return std::nullopt;
        const std::size_t end = start + folded_.size();
        if (start == 0 && end == length) return TextMatch{true, {start, end}};
        if (start == 0 || isWordSeparator(haystack[start - 1])) return TextMatch{false, {start, end}};
        from = end;
    }
    return std::nullopt;
}

std::optional<TextMatch> SearchQuery::matchUnicode(std::string_view text) const {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char c : text) {
        if (!isRemovedFromText(c)) cleaned.push_back(c);
    }
    const foundation::unicode::FoldedText folded(cleaned);
    const std::string& haystack = folded.text();

    for (std::size_t from = 0; from < haystack.size();) {
        const std::size_t start = haystack.find(folded_, from);
        if (start == std::string::npos) return std::nullopt;
        const std::size_t end = start + folded_.size();
        // A hit that splits one character's folding (an "s" of a sharp s) is no occurrence.
        if (!folded.isCharacterBoundary(start) || !folded.isCharacterBoundary(end)) {
            from = start + 1;
            continue;
        }
        const auto original = folded.originalRange(start, end);
        const MatchRange range{utf16Offset(cleaned, original.begin), utf16Offset(cleaned, original.end)};
        if (original.begin == 0 && original.end == cleaned.size()) return TextMatch{true, range};
        if (original.begin == 0 || followsWordSeparator(cleaned, original.begin)) return TextMatch{false, range};
        from = end;
    }
    return std::nullopt;
}

bool SearchQuery::mayStartAWord(std::string_view text) const {
    // This runs over every field of every candidate, so it classifies bytes by table and looks
    // closer only where a word starts with the query's first byte or a non-ASCII character.
    const auto first = static_cast<unsigned char>(folded_.front());
    bool atWordStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const ByteClass kind = byteClasses[c];
        if (kind == ByteClass::removed) continue;
        if (atWordStart && (kind == ByteClass::nonAscii || loweredBytes[c] == first) && mayOccurAt(text, i, folded_)) {
            return true;
        }
        atWordStart = kind == ByteClass::separator;
    }
    return false;
}

std::optional<TextMatch> match(std::string_view text, std::string_view query) {
    return SearchQuery(query).match(text);
}

}  // namespace domain
