#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace domain {

// Where a query was found, in UTF-16 code units of the cleaned text (the text without its
// brackets and parentheses): start inclusive, end exclusive.
struct MatchRange {
    std::size_t start = 0;
    std::size_t end = 0;
    friend bool operator==(const MatchRange&, const MatchRange&) = default;
};

struct TextMatch {
    // The occurrence covers the whole cleaned text.
    bool isExact = false;
    MatchRange range;
    friend bool operator==(const TextMatch&, const TextMatch&) = default;
};

// A searched text cleaned and folded once, with what each folded byte stands for in the cleaned
// text, so that many queries are matched without folding it again. Folding is costly beyond
// ASCII; ASCII texts are matched as they are.
class FoldedSearchText {
public:
    explicit FoldedSearchText(std::string_view text);

    const std::string& text() const { return folded_; }
    // Whether the folded byte at `offset` begins a character at a word start.
    bool startsWordAt(std::size_t offset) const {
        return origins_[offset].startsCharacter && origins_[offset].startsWord;
    }

private:
    friend class SearchQuery;

    // The original character that produced a folded byte.
    struct Origin {
        std::uint32_t start = 0;  // UTF-16 offset in the cleaned text where the character starts
        std::uint32_t end = 0;    // and where it ends
        bool startsCharacter = false;  // the first folded byte of that character
        bool startsWord = false;       // the character is at a word start
        bool atTextStart = false;
        bool atTextEnd = false;
    };

    std::string folded_;
    std::vector<Origin> origins_;  // one per folded byte
};

// Folded forms of the texts searched so far, kept for texts beyond ASCII only. Not thread-safe.
class FoldedSearchTextCache {
public:
    // The folded form of `text`, valid until the next call.
    const FoldedSearchText& folded(std::string_view text);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, FoldedSearchText, Hash, std::equal_to<>> texts_;
};

// A search text as typed, cleaned of its leading run of U+0020..U+002F and folded once, so that
// one term can be matched against many texts cheaply.
class SearchQuery {
public:
    explicit SearchQuery(std::string_view typed);

    // The first occurrence of the query that starts a word of `text` (at its start or after a
    // space, hyphen or solidus), ignoring case and diacritical marks; nothing when there is none.
    // Texts beyond ASCII are folded through `cache` when one is given.
    std::optional<TextMatch> match(std::string_view text, FoldedSearchTextCache* cache = nullptr) const;
    std::optional<TextMatch> match(const FoldedSearchText& text) const;

    // The cleaned, folded query; empty matches nothing.
    const std::string& folded() const { return folded_; }
    bool hasWordSeparator() const { return hasWordSeparator_; }

private:
    std::optional<TextMatch> matchAsciiAtWordStarts(std::string_view text, bool& isAsciiText) const;
    std::optional<TextMatch> matchAscii(std::string_view text) const;
    bool mayStartAWord(std::string_view text) const;

    std::string folded_;
    bool isAscii_ = true;
    // Holds a space, hyphen or solidus, so an occurrence can overlap a word start.
    bool hasWordSeparator_ = false;
};

// An ASCII text as the matcher reads it: brackets dropped, capitals lowered.
std::string cleanedAsciiSearchText(std::string_view text);
bool isAsciiSearchText(std::string_view text);
// A space, hyphen or solidus: what a word starts after.
bool isSearchWordSeparator(char c);

// One query against one text; see SearchQuery::match.
std::optional<TextMatch> match(std::string_view text, std::string_view query);

}  // namespace domain
