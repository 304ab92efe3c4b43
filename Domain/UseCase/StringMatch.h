#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

// A search text as typed, cleaned of its leading run of U+0020..U+002F and folded once, so that
// one term can be matched against many texts cheaply.
class SearchQuery {
public:
    explicit SearchQuery(std::string_view typed);

    // The first occurrence of the query that starts a word of `text` (at its start or after a
    // space, hyphen or solidus), ignoring case and diacritical marks; nothing when there is none.
    std::optional<TextMatch> match(std::string_view text) const;

private:
    std::optional<TextMatch> matchAscii(std::string_view text) const;
    std::optional<TextMatch> matchUnicode(std::string_view text) const;
    bool mayStartAWord(std::string_view text) const;

    std::string folded_;
    bool isAscii_ = true;
};

// One query against one text; see SearchQuery::match.
std::optional<TextMatch> match(std::string_view text, std::string_view query);

}  // namespace domain
