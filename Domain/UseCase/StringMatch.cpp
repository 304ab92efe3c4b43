#include "Domain/UseCase/StringMatch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>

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

constexpr std::uint64_t ones = 0x0101010101010101ull;

// The high bit of each byte where `word` equals `pattern`, with no false hits.
constexpr std::uint64_t equalBytes(std::uint64_t word, std::uint64_t pattern) {
    constexpr std::uint64_t low7 = 0x7F * ones;
    const std::uint64_t differ = word ^ pattern;
    return ~(((differ & low7) + low7) | differ | low7);
}

// Eight bytes of `text` from `at`, first byte lowest; past its end, zero bytes. Built in a
// register: a short copy through memory would stall the load after it.
std::uint64_t wordAt(std::string_view text, std::size_t at) {
    static_assert(std::endian::native == std::endian::little, "bytes are numbered from the low end");
    std::uint64_t word;
    if (at + 8 <= text.size()) {
        std::memcpy(&word, text.data() + at, sizeof word);
        return word;
    }
    // The last one to seven bytes, read in overlapping pieces that stay inside the text: a loop
    // of byte loads here would end at a different count for every field.
    const std::size_t left = text.size() - at;
    if (text.size() >= 8) {
        std::memcpy(&word, text.data() + text.size() - 8, sizeof word);
        return word >> (8 * (8 - left));
    }
    const char* bytes = text.data() + at;
    if (left >= 4) {
        std::uint32_t low;
        std::uint32_t high;
        std::memcpy(&low, bytes, sizeof low);
        std::memcpy(&high, bytes + left - 4, sizeof high);
        return low | (std::uint64_t{high} << (8 * (left - 4)));
    }
    const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i); };
    return byte(0) | byte(left / 2) | byte(left - 1);
}

// Eight bytes at a time: this runs over every field of every candidate.
bool isAscii(std::string_view text) {
    constexpr std::uint64_t highBits = 0x80 * ones;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        if (wordAt(text, i) & highBits) return false;
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    }
    return true;
}

constexpr char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Where each user-perceived character of `text` starts. A break between two characters depends
// only on what comes before it, so a prefix of the text breaks at the same places.
std::vector<std::size_t> clusterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    std::size_t offset = 0;
    for (const auto& cluster : foundation::unicode::graphemeClusters(text)) {
        starts.push_back(offset);
        offset += cluster.size();
    }
    return starts;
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

FoldedSearchText::FoldedSearchText(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char c : text) {
        if (!isRemovedFromText(c)) cleaned.push_back(c);
    }
    const foundation::unicode::FoldedText folded(cleaned);
    folded_ = folded.text();
    origins_.resize(folded_.size());

    // A character is at a word start when it begins the text or the user-perceived character
    // before it starts with a separator, so a separator carrying combining marks still counts.
    const auto starts = clusterStarts(cleaned);
    const auto startsWordAt = [&](std::size_t begin) {
        if (begin == 0) return true;
        const auto after = std::lower_bound(starts.begin(), starts.end(), begin);
        return after != starts.begin() && isWordSeparator(cleaned[*std::prev(after)]);
    };
    // Offsets are asked for in increasing order, so each is counted on from the one before.
    std::size_t countedBytes = 0;
    std::size_t countedUnits = 0;
    const auto utf16At = [&](std::size_t byteOffset) {
        if (byteOffset < countedBytes) countedBytes = countedUnits = 0;
        countedUnits += foundation::unicode::utf16Length(
            std::string_view(cleaned).substr(countedBytes, byteOffset - countedBytes));
        countedBytes = byteOffset;
        return static_cast<std::uint32_t>(countedUnits);
    };
    for (std::size_t i = 0; i < folded_.size(); ++i) {
        auto& origin = origins_[i];
        origin.startsCharacter = folded.isCharacterBoundary(i);
        if (!origin.startsCharacter) {
            origin = origins_[i - 1];
            origin.startsCharacter = false;
            continue;
        }
        const auto range = folded.originalRange(i, i + 1);
        origin.start = utf16At(range.begin);
        origin.end = utf16At(range.end);
        origin.startsWord = startsWordAt(range.begin);
        origin.atTextStart = range.begin == 0;
        origin.atTextEnd = range.end == cleaned.size();
    }
}

const FoldedSearchText& FoldedSearchTextCache::folded(std::string_view text) {
    if (const auto found = texts_.find(text); found != texts_.end()) return found->second;
    // The airports hold a few thousand such texts; a bound keeps changing data from piling up.
    constexpr std::size_t limit = 1 << 14;
    if (texts_.size() >= limit) texts_.clear();
    return texts_.try_emplace(std::string(text), text).first->second;
}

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
    for (const char c : folded_) hasWordSeparator_ = hasWordSeparator_ || isWordSeparator(c);
}

std::optional<TextMatch> SearchQuery::match(std::string_view text, FoldedSearchTextCache* cache) const {
    if (folded_.empty()) return std::nullopt;
    if (isAscii_ && !hasWordSeparator_) {
        // The common case: one pass that also tells whether the text is ASCII.
        bool textIsAscii = true;
        auto found = matchAsciiAtWordStarts(text, textIsAscii);
        if (textIsAscii) return found;
    } else if (isAscii(text)) {
        // An ASCII text folds to ASCII only.
        if (!isAscii_ || !mayStartAWord(text)) return std::nullopt;
        return matchAscii(text);
    }
    // A folded text at hand is matched at once; otherwise most texts are ruled out by the
    // characters at their word starts, before any folding.
    if (cache) return match(cache->folded(text));
    if (isAscii_ && !mayStartAWord(text)) return std::nullopt;
    return match(FoldedSearchText(text));
}

std::optional<TextMatch> SearchQuery::match(const FoldedSearchText& text) const {
    // An empty query has no occurrence (and no last byte to read).
    if (folded_.empty()) return std::nullopt;
    const std::string& haystack = text.folded_;
    const auto startsCharacter = [&](std::size_t offset) {
        return offset == haystack.size() || text.origins_[offset].startsCharacter;
    };
    for (std::size_t from = 0; from < haystack.size();) {
        const std::size_t start = haystack.find(folded_, from);
        if (start == std::string::npos) return std::nullopt;
        const std::size_t end = start + folded_.size();
        // A hit that splits one character's folding (an "s" of a sharp s) is no occurrence.
        if (!startsCharacter(start) || !startsCharacter(end)) {
            from = start + 1;
            continue;
        }
        const auto& first = text.origins_[start];
        const auto& last = text.origins_[end - 1];
        const MatchRange range{first.start, last.end};
        if (first.atTextStart && last.atTextEnd) return TextMatch{true, range};
        if (first.startsWord) return TextMatch{false, range};
        from = end;
    }
    return std::nullopt;
}

// For a query without separators no occurrence can overlap one at a word start, so the first
// occurrence at a word start is the answer. The text is not copied: eight bytes at a time, the
// bytes equal to the query's first byte that follow a possible word boundary are found, and only
// those are looked at closer. A text beyond ASCII clears `isAsciiText` and finds nothing.
std::optional<TextMatch> SearchQuery::matchAsciiAtWordStarts(std::string_view text, bool& isAsciiText) const {
    const auto first = static_cast<unsigned char>(folded_.front());
    // Setting bit 5 lowers a capital letter and leaves its small form alone.
    const bool isLetter = first >= 'a' && first <= 'z';
    const std::uint64_t caseBit = isLetter ? 0x20 * ones : 0;
    const std::uint64_t wanted = first * ones;
    // A bracket is never part of the cleaned text.
    const bool mayMatch = byteClasses[first] != ByteClass::removed;

    // Position 0 starts a word.
    std::uint64_t boundaryCarry = 0x80;
    // Whether a bracket may come before; "Y" and "_" are taken for brackets and counted exactly.
    bool bracketBefore = false;
    for (std::size_t base = 0; base < text.size(); base += 8) {
        const std::uint64_t word = wordAt(text, base);
        if (word & (0x80 * ones)) {
            isAsciiText = false;
            return std::nullopt;
        }
        // U+0020..U+002F holds every separator and parenthesis, and the square brackets are among
        // the bytes 0x59..0x5F that differ in bits 1 and 2 only; the rest is ruled out below.
        const std::uint64_t squareish = equalBytes(word & ~(0x06 * ones), 0x59 * ones);
        const std::uint64_t boundary = equalBytes(word & (0xF0 * ones), 0x20 * ones) | squareish;
        const std::uint64_t bracketish = equalBytes(word & ~(0x01 * ones), 0x28 * ones) | squareish;
        // Only bytes of the text: a zero byte past its end could equal a query's first byte.
        const std::uint64_t inText = text.size() - base >= 8 ? ~std::uint64_t{0}
                                                              : (std::uint64_t{1} << (8 * (text.size() - base))) - 1;
        std::uint64_t candidates = equalBytes(word | caseBit, wanted) & ((boundary << 8) | boundaryCarry) & inText;
        boundaryCarry = boundary >> 56;
        while (mayMatch && candidates) {
            const unsigned bit = static_cast<unsigned>(std::countr_zero(candidates));
            const std::size_t at = base + bit / 8;
            candidates &= candidates - 1;
            if (!isLetter && lowered(text[at]) != static_cast<char>(first)) continue;
            // A word starts here when the byte before it, brackets skipped, is a separator.
            std::size_t before = at;
            while (before > 0 && isRemovedFromText(text[before - 1])) --before;
            if (before > 0 && !isWordSeparator(text[before - 1])) continue;
            if (!mayOccurAt(text, at, folded_)) continue;
            // The answer holds only for an ASCII text.
            if (!isAscii(text.substr(base + 8 < text.size() ? base + 8 : text.size()))) {
                isAsciiText = false;
                return std::nullopt;
            }

            std::size_t removedBefore = 0;
            const std::uint64_t below = (std::uint64_t{1} << bit) - 1;
            if (bracketBefore || (bracketish & below)) {
                for (std::size_t i = 0; i < at; ++i) removedBefore += isRemovedFromText(text[i]) ? 1 : 0;
            }
            const std::size_t start = at - removedBefore;
            const std::size_t end = start + folded_.size();
            if (start == 0) {
                std::size_t removed = removedBefore;
                for (std::size_t i = at; i < text.size(); ++i) removed += isRemovedFromText(text[i]) ? 1 : 0;
                if (end == text.size() - removed) return TextMatch{true, {start, end}};
            }
            return TextMatch{false, {start, end}};
        }
        bracketBefore = bracketBefore || bracketish != 0;
    }
    return std::nullopt;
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

std::string cleanedAsciiSearchText(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char c : text) {
        if (!isRemovedFromText(c)) cleaned.push_back(lowered(c));
    }
    return cleaned;
}

bool isAsciiSearchText(std::string_view text) { return isAscii(text); }

bool isSearchWordSeparator(char c) { return isWordSeparator(c); }

std::optional<TextMatch> match(std::string_view text, std::string_view query) {
    return SearchQuery(query).match(text);
}

}  // namespace domain
