#pragma once

// Unicode text helpers over UTF-8 std::string. Texts that are not valid UTF-8 are handled byte
// for byte: they equal only themselves and fold their bad bytes to U+FFFD.

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::unicode {

bool isValidUtf8(std::string_view text);

// `text` as it may be written to a terminal or a log line: each byte that is not part of valid
// UTF-8, and each byte of a control character (C0, DEL, C1), becomes "\xNN"; the rest is kept.
// Escaping an escaped text changes nothing.
std::string printable(std::string_view text);

// The NFC form of `text`; a text that is not valid UTF-8 comes back unchanged.
std::string normalizedNFC(std::string_view text);

// True when both texts hold the same characters under canonical equivalence
// ("é" precomposed equals "e" + combining acute). Case counts; nothing is trimmed.
bool canonicallyEqual(std::string_view a, std::string_view b);

// A hash that agrees with canonicallyEqual: equivalent texts hash alike.
std::size_t canonicalHash(std::string_view text);

// Code-point order of the NFC forms: equivalent texts compare equivalent, and otherwise the order
// is that of their Unicode scalars.
std::weak_ordering canonicalCompare(std::string_view a, std::string_view b);

// The user-perceived characters (extended grapheme clusters) of `text`, in order.
std::vector<std::string> graphemeClusters(std::string_view text);

// Number of UTF-16 code units `text` takes; an invalid byte counts as one U+FFFD.
std::size_t utf16Length(std::string_view text);

// `text` with case and diacritical marks folded away, for searching. Every folded byte remembers
// the original character (with its trailing combining marks) that produced it.
class FoldedText {
public:
    // Byte range [begin, end) of the original text.
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };

    explicit FoldedText(std::string_view original);

    // Folded UTF-8.
    const std::string& text() const { return folded_; }
    std::size_t originalSize() const { return originalSize_; }

    // The smallest range of the original covering folded bytes [foldedBegin, foldedEnd).
    // An empty folded range maps to an empty range where the character at foldedBegin starts.
    Range originalRange(std::size_t foldedBegin, std::size_t foldedEnd) const;

    // True when `foldedOffset` starts the output of an original character (or is the end); a
    // match that starts or ends elsewhere splits one character's folding (as "s" inside "ß").
    bool isCharacterBoundary(std::size_t foldedOffset) const;

private:
    std::string folded_;
    std::size_t originalSize_ = 0;
    std::vector<std::size_t> unitOfByte_; // folded byte -> index into units_
    std::vector<Range> units_;            // original characters that produced output
};

} // namespace foundation::unicode
