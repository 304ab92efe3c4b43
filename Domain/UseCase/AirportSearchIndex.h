#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Domain/Entity/Airport.h"
#include "Domain/UseCase/StringMatch.h"

namespace domain {

// What stays the same between searches of one list of airports: every field cleaned and folded
// once, and the word starts of all fields in one array, each with its first folded bytes as a
// number, so that a term is looked for by comparing numbers rather than by reading texts. A term
// that extends the last one is looked for only where the last one was found. Not thread-safe.
class AirportSearchIndex {
public:
    // The first occurrence of a term at a word start of one field of one candidate.
    struct FieldHit {
        std::uint32_t candidate;  // position in the list searched
        std::uint8_t field;       // city, country, name, code: MatchingField::Field's raw values
        TextMatch match;
    };

    // The fields of `candidates` that `query` matches, as SearchQuery::match finds them: by
    // candidate, then field; valid until the next call. Candidates are found through the index
    // when they are the list it holds (the same shared texts in the same order) or some of its
    // airports in their order, as a narrowing search hands them over. Any other list is indexed
    // when it is longer than the one held; otherwise the answer is null and the caller matches
    // the candidates one by one, so that lists that take turns are not indexed over and over.
    const std::vector<FieldHit>* find(const std::vector<Airport>& candidates, const SearchQuery& query);

    // Texts beyond ASCII folded so far, for matching candidates one by one.
    FoldedSearchTextCache& foldedTexts() { return foldCache_; }

private:
    struct IndexedField {
        std::uint32_t airport;
        std::uint8_t field;
        std::uint32_t begin;   // of its folded bytes in texts_
        std::uint32_t length;
        std::int32_t folded;   // into folded_ for a text beyond ASCII, else -1
    };

    void rebuild(const std::vector<Airport>& airports);
    bool mapCandidates(const std::vector<Airport>& candidates);
    void addField(std::uint32_t airport, std::uint8_t field, const std::string& text);
    void addWordStart(std::uint32_t field, std::uint32_t offset);
    void groupByFirstByte();
    // Word starts whose folded bytes begin with `query`, among `entries` or all when null.
    void findPrefixes(const std::string& query, const std::vector<std::uint32_t>* entries);
    bool startsWith(std::uint32_t entry, const std::string& query) const;
    std::optional<TextMatch> matchAt(std::uint32_t entry, const SearchQuery& query, std::size_t length) const;

    // Copies, which keep the texts alive, so that the address of a name identifies an airport.
    std::vector<Airport> airports_;
    std::vector<IndexedField> fields_;
    std::string texts_;
    std::vector<FoldedSearchText> folded_;
    FoldedSearchTextCache foldCache_;
    // One per word start, grouped by their first folded byte, in each group in the order of
    // airports, fields and offsets: a term reads only the group of its first byte.
    std::vector<std::uint32_t> heads_;  // up to four folded bytes, the first lowest, zeros past the end
    std::vector<std::uint32_t> entryField_;
    std::vector<std::uint32_t> entryText_;       // where in texts_ the word starts
    std::vector<std::uint32_t> entryRemaining_;  // folded bytes from there to the field's end
    std::vector<std::uint32_t> groupStarts_;     // 257 bounds into the entries

    // The position in the candidates of each indexed airport; empty when they are the same list.
    static constexpr std::uint32_t notCandidate = UINT32_MAX;
    std::vector<std::uint32_t> candidateOf_;
    // The last term's folded bytes and the word starts they begin; none after a rebuild.
    std::optional<std::string> lastQuery_;
    std::vector<std::uint32_t> prefixHits_;
    std::vector<std::uint32_t> scratch_;
    std::vector<FieldHit> hits_;
};

}  // namespace domain
