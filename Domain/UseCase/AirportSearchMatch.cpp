#include "Domain/UseCase/AirportSearchMatch.h"

#include "Domain/UseCase/AirportSearchIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace domain {

std::optional<MatchingField::Field> MatchingField::fieldFromRawValue(int rawValue) {
    if (rawValue < static_cast<int>(Field::city) || rawValue > static_cast<int>(Field::iata)) return std::nullopt;
    return static_cast<Field>(rawValue);
}

std::optional<MatchingField> MatchingField::make(Field field, std::string text, const std::optional<TextMatch>& match) {
    if (!match) return std::nullopt;
    return MatchingField(field, std::move(text), match->range, match->isExact);
}

namespace {

// Up to eight leading bytes as an unsigned number that orders like the bytes themselves; names
// that share them are told apart by a full comparison.
std::uint64_t prefixOf(std::string_view name) {
    std::uint64_t prefix = 0;
    if (name.size() >= 8 && std::endian::native == std::endian::little) {
        std::memcpy(&prefix, name.data(), sizeof prefix);
        return __builtin_bswap64(prefix);
    }
    for (std::size_t i = 0; i < 8; ++i) {
        const auto byte = i < name.size() ? static_cast<unsigned char>(name[i]) : 0u;
        prefix = (prefix << 8) | byte;
    }
    return prefix;
}

// The place of each name in the order of the names as byte strings, equal names sharing one.
// Sorted by the leading bytes as numbers first; whole names are compared only where those tie.
std::vector<std::uint32_t> nameOrdinals(const std::vector<std::string_view>& names) {
    struct Entry {
        std::uint64_t prefix;
        std::uint32_t index;
    };
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) entries.push_back({prefixOf(names[i]), static_cast<std::uint32_t>(i)});
    std::sort(entries.begin(), entries.end(), [](const Entry& lhs, const Entry& rhs) { return lhs.prefix < rhs.prefix; });
    const auto byName = [&](const Entry& lhs, const Entry& rhs) { return names[lhs.index] < names[rhs.index]; };
    for (auto run = entries.begin(); run != entries.end();) {
        const auto runEnd =
            std::find_if(run + 1, entries.end(), [&](const Entry& e) { return e.prefix != run->prefix; });
        if (runEnd - run > 1) std::sort(run, runEnd, byName);
        run = runEnd;
    }
    std::vector<std::uint32_t> ordinals(names.size());
    std::uint32_t ordinal = 0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (k > 0 && (entries[k].prefix != entries[k - 1].prefix || byName(entries[k - 1], entries[k]))) ++ordinal;
        ordinals[entries[k].index] = ordinal;
    }
    return ordinals;
}

// A match's place in the ranking as one number, with the candidate's place in the list that
// found it.
struct Ranked {
    std::uint64_t key;
    std::uint32_t found;
};

// Stable, in a few passes over the bits the keys use: linear in the number of matches, where a
// comparison sort of thousands of them is not.
void radixSort(std::vector<Ranked>& items, unsigned keyBits) {
    constexpr unsigned digitBits = 11;
    constexpr std::size_t buckets = std::size_t{1} << digitBits;
    std::vector<Ranked> sorted(items.size());
    std::vector<std::uint32_t> starts(buckets);
    for (unsigned shift = 0; shift < keyBits; shift += digitBits) {
        std::fill(starts.begin(), starts.end(), 0);
        for (const auto& item : items) ++starts[(item.key >> shift) & (buckets - 1)];
        std::uint32_t start = 0;
        for (auto& count : starts) start += std::exchange(count, start);
        for (const auto& item : items) sorted[starts[(item.key >> shift) & (buckets - 1)]++] = item;
        items.swap(sorted);
    }
}

}  // namespace

const std::vector<std::uint32_t>& AirportNameOrder::ordinals(const std::vector<Airport>& airports) {
    const auto same = [](const Airport& lhs, const Airport& rhs) { return &lhs.name() == &rhs.name(); };
    if (std::equal(airports.begin(), airports.end(), airports_.begin(), airports_.end(), same)) return ordinals_;
    // Walking a long kept list for a few airports costs more than ordering their names afresh.
    if (airports.size() <= airports_.size() && airports.size() * 8 >= airports_.size()) {
        picked_.clear();
        std::size_t kept = 0;
        for (const auto& airport : airports) {
            while (kept < airports_.size() && !same(airports_[kept], airport)) ++kept;
            if (kept == airports_.size()) break;
            picked_.push_back(ordinals_[kept++]);
        }
        if (picked_.size() == airports.size()) return picked_;
    }
    std::vector<std::string_view> names;
    names.reserve(airports.size());
    for (const auto& airport : airports) names.emplace_back(airport.name());
    if (airports.size() * 8 < airports_.size()) {
        picked_ = nameOrdinals(names);
        return picked_;
    }
    ordinals_ = nameOrdinals(names);
    airports_ = airports;
    return ordinals_;
}

MatchingField::RankKey MatchingField::rankKey(Field field, bool isExact, std::size_t start, const std::string& name) {
    return {isExact ? 0 : 1, isExact ? static_cast<std::size_t>(field) : start, prefixOf(name), &name};
}

std::optional<AirportSearchMatch> AirportSearchMatch::make(const Airport& airport, std::string_view searchTerm) {
    return make(airport, SearchQuery(searchTerm));
}

std::optional<AirportSearchMatch> AirportSearchMatch::make(const Airport& airport, const SearchQuery& searchTerm) {
    const auto found = find(searchTerm, airport, nullptr);
    if (found.count == 0) return std::nullopt;
    return AirportSearchMatch(airport, found);
}

AirportSearchMatch::Found AirportSearchMatch::find(const SearchQuery& searchTerm, const Airport& airport,
                                                   FoldedSearchTextCache* cache) {
    using Field = MatchingField::Field;
    const std::pair<Field, const std::string*> searched[] = {
        {Field::city, &airport.city()},
        {Field::country, &airport.country()},
        {Field::name, &airport.name()},
        {Field::iata, &airport.code()},
    };
    Found found;
    for (const auto& [field, text] : searched) {
        if (const auto match = searchTerm.match(*text, cache)) {
            found.fields[found.count++] = {field, match->isExact, static_cast<std::uint32_t>(match->range.start),
                                           static_cast<std::uint32_t>(match->range.end)};
        }
    }
    settleBest(found);
    return found;
}

void AirportSearchMatch::settleBest(Found& found) {
    // Every field carries the airport's name, so the best one is settled by group and position
    // alone; the first of equals wins.
    const auto groupAndPosition = [](const FoundField& f) {
        return f.isExact ? std::pair<int, std::size_t>(0, static_cast<std::size_t>(f.field))
                         : std::pair<int, std::size_t>(1, f.start);
    };
    found.best = 0;
    for (std::uint8_t i = 1; i < found.count; ++i) {
        if (groupAndPosition(found.fields[i]) < groupAndPosition(found.fields[found.best])) found.best = i;
    }
}

MatchingField AirportSearchMatch::fieldAt(std::size_t index) const {
    if (index >= fieldCount_) throw std::out_of_range("no such matching field");
    const auto& found = fields_[index];
    return MatchingField(found.field, airport_.name(), {found.start, found.end}, found.isExact);
}

bool AirportSearchMatch::isExact() const {
    return std::any_of(fields_.begin(), fields_.begin() + fieldCount_, [](const FoundField& f) { return f.isExact; });
}

std::optional<MatchingField> AirportSearchMatch::bestMatch() const {
    if (fieldCount_ == 0) return std::nullopt;
    return fieldAt(best_);
}

MatchingField::RankKey AirportSearchMatch::rankKey() const {
    if (fieldCount_ == 0) return {2, 0, 0, nullptr};
    const auto& best = fields_[best_];
    return MatchingField::rankKey(best.field, best.isExact, best.start, airport_.name());
}

bool AirportSearchMatch::areInIncreasingOrder(const AirportSearchMatch& lhs, const AirportSearchMatch& rhs) {
    return MatchingField::rankedBefore(lhs.rankKey(), rhs.rankKey());
}

std::vector<AirportSearchMatch> AirportSearchMatch::rankedMatches(const std::vector<Airport>& candidates,
                                                                  const SearchQuery& searchTerm,
                                                                  FoldedSearchTextCache* cache,
                                                                  AirportNameOrder* names) {
    // Each match takes its airport while the scan has it at hand; the results take it over in
    // ranked order without touching it again.
    std::vector<Matched> matched;
    // Pages of a reservation that is not filled are never touched.
    matched.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto fields = find(searchTerm, candidates[i], cache);
        if (fields.count != 0) matched.push_back({candidates[i], fields, static_cast<std::uint32_t>(i)});
    }
    return ranked(std::move(matched), candidates, names);
}

std::vector<AirportSearchMatch> AirportSearchMatch::rankedMatches(const std::vector<Airport>& candidates,
                                                                  const SearchQuery& searchTerm,
                                                                  AirportSearchIndex& index, AirportNameOrder* names) {
    // The hits come by candidate, each candidate's fields in order.
    const auto* hits = index.find(candidates, searchTerm);
    if (!hits) return rankedMatches(candidates, searchTerm, &index.foldedTexts(), names);
    std::vector<Matched> matched;
    matched.reserve(hits->size());
    for (const auto& hit : *hits) {
        if (matched.empty() || matched.back().candidate != hit.candidate) {
            matched.push_back({candidates[hit.candidate], Found{}, hit.candidate});
        }
        auto& found = matched.back().fields;
        found.fields[found.count++] = {static_cast<MatchingField::Field>(hit.field), hit.match.isExact,
                                       static_cast<std::uint32_t>(hit.match.range.start),
                                       static_cast<std::uint32_t>(hit.match.range.end)};
    }
    for (auto& match : matched) settleBest(match.fields);
    return ranked(std::move(matched), candidates, names);
}

std::vector<AirportSearchMatch> AirportSearchMatch::ranked(std::vector<Matched> matched,
                                                           const std::vector<Airport>& candidates,
                                                           AirportNameOrder* names) {
    if (matched.empty()) return {};

    // The name's order as a number: from the kept order of the list for many matches, else from
    // the matches themselves, whose names are quicker to order than the list is to look up.
    constexpr std::size_t fewMatches = 512;
    const bool useKept = names && matched.size() >= fewMatches;
    std::vector<std::uint32_t> ownOrdinals;
    if (!useKept) {
        std::vector<std::string_view> matchedNames;
        matchedNames.reserve(matched.size());
        for (const auto& match : matched) matchedNames.emplace_back(match.airport.name());
        ownOrdinals = nameOrdinals(matchedNames);
    }
    const auto& listOrdinals = useKept ? names->ordinals(candidates) : ownOrdinals;
    const auto ordinalOf = [&](std::size_t k) { return listOrdinals[useKept ? matched[k].candidate : k]; };

    // Exact fields come before any occurrence, by field; occurrences by where they start. With
    // the name's order below: group, position and name in one number. Positions are offsets in
    // a field, far below 2^31, and there are fewer than 2^32 names.
    std::uint32_t maxOrdinal = 0;
    for (std::size_t k = 0; k < matched.size(); ++k) maxOrdinal = std::max(maxOrdinal, ordinalOf(k));
    const unsigned ordinalBits = static_cast<unsigned>(std::bit_width(maxOrdinal));
    std::vector<Ranked> ranking;
    ranking.reserve(matched.size());
    std::uint64_t usedBits = 0;
    for (std::size_t k = 0; k < matched.size(); ++k) {
        const auto& best = matched[k].fields.fields[matched[k].fields.best];
        const std::uint64_t groupAndPosition =
            best.isExact ? static_cast<std::uint64_t>(best.field) : 4 + std::uint64_t{best.start};
        const std::uint64_t key = groupAndPosition << ordinalBits | ordinalOf(k);
        usedBits |= key;
        ranking.push_back({key, static_cast<std::uint32_t>(k)});
    }
    // Equal keys keep the order the candidates came in.
    if (ranking.size() < fewMatches) {
        std::sort(ranking.begin(), ranking.end(), [](const Ranked& lhs, const Ranked& rhs) {
            return lhs.key != rhs.key ? lhs.key < rhs.key : lhs.found < rhs.found;
        });
    } else {
        radixSort(ranking, static_cast<unsigned>(std::bit_width(usedBits)));
    }

    std::vector<AirportSearchMatch> ranked;
    ranked.reserve(ranking.size());
    // The matches are read in ranked order, far from the order they were found in: fetching a
    // few ahead lets their cache misses overlap.
    constexpr std::size_t lookAhead = 8;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        if (i + lookAhead < ranking.size()) __builtin_prefetch(&matched[ranking[i + lookAhead].found]);
        auto& match = matched[ranking[i].found];
        ranked.push_back(AirportSearchMatch(std::move(match.airport), match.fields));
    }
    return ranked;
}

}  // namespace domain
