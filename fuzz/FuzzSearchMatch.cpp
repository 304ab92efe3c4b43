// The airport matcher against typed text and names it never saw: the first line is the query,
// the rest the text. Every path (ASCII scan, folding, kept folds) must agree and stay in bounds.
#include "Domain/UseCase/StringMatch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    const auto typed = input.substr(0, newline);
    const auto text = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

    const domain::SearchQuery query(typed);
    domain::FoldedSearchTextCache cache;
    const auto plain = query.match(text);
    const auto kept = query.match(text, &cache);
    const auto folded = query.match(domain::FoldedSearchText(text));
    if (plain != kept || plain != folded)
        std::abort();
    if (plain && (plain->range.start > plain->range.end || plain->range.end > text.size()))
        std::abort();
    return 0;
}
