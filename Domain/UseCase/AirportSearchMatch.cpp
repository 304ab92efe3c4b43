#include "Domain/UseCase/AirportSearchMatch.h"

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
std::uint64_t prefixOf(const std::string& name) {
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

}  // namespace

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
    // Every field carries the airport's name, so the best one is settled by group and position
    // alone; the first of equals wins.
    const auto groupAndPosition = [](const FoundField& f) {
        return f.isExact ? std::pair<int, std::size_t>(0, static_cast<std::size_t>(f.field))
                         : std::pair<int, std::size_t>(1, f.start);
    };
    for (std::uint8_t i = 1; i < found.count; ++i) {
        if (groupAndPosition(found.fields[i]) < groupAndPosition(found.fields[found.best])) found.best = i;
    }
    return found;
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

MatchingField::RankKey AirportSearchMatch::rankKey(const Airport& airport, const Found& found) {
    if (found.count == 0) return {2, 0, 0, nullptr};
    const auto& best = found.fields[found.best];
    return MatchingField::rankKey(best.field, best.isExact, best.start, airport.name());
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
                                                                  FoldedSearchTextCache* cache) {
    // The rank key packed into two numbers, so that the sort moves small elements.
    struct Ranked {
        std::uint64_t groupAndPosition;
        std::uint64_t namePrefix;
        std::string_view name;  // read while the scan has the airport at hand
        std::uint32_t found;
    };
    // Each match takes its airport while the scan has it at hand; the results take it over in
    // ranked order without touching it again.
    struct Matched {
        Airport airport;
        Found fields;
    };
    std::vector<Matched> matched;
    std::vector<Ranked> ranking;
    // Pages of a reservation that is not filled are never touched.
    matched.reserve(candidates.size());
    ranking.reserve(candidates.size());
    for (const auto& candidate : candidates) {
        const auto fields = find(searchTerm, candidate, cache);
        if (fields.count == 0) continue;
        const auto key = rankKey(candidate, fields);
        // Positions are offsets into a text in memory, far below 2^62.
        ranking.push_back({static_cast<std::uint64_t>(key.group) << 62 | key.position, key.namePrefix, *key.name,
                           static_cast<std::uint32_t>(matched.size())});
        matched.push_back({candidate, fields});
    }
    // By the numbers first, as one 128-bit number, then by name within each run of equal
    // numbers: names are compared only where they decide, not at every level of the sort.
    const auto numbers = [](const Ranked& r) {
        return static_cast<unsigned __int128>(r.groupAndPosition) << 64 | r.namePrefix;
    };
    std::sort(ranking.begin(), ranking.end(),
              [&](const Ranked& lhs, const Ranked& rhs) { return numbers(lhs) < numbers(rhs); });
    for (auto run = ranking.begin(); run != ranking.end();) {
        const auto runEnd =
            std::find_if(run + 1, ranking.end(), [&](const Ranked& r) { return numbers(r) != numbers(*run); });
        if (runEnd - run > 1) {
            for (auto r = run; r != runEnd; ++r) __builtin_prefetch(r->name.data());
            std::sort(run, runEnd, [](const Ranked& lhs, const Ranked& rhs) { return lhs.name < rhs.name; });
        }
        run = runEnd;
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
