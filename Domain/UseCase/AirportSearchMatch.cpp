#include "Domain/UseCase/AirportSearchMatch.h"

#include <algorithm>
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
    for (std::size_t i = 0; i < 8; ++i) {
        const auto byte = i < name.size() ? static_cast<unsigned char>(name[i]) : 0u;
        prefix = (prefix << 8) | byte;
    }
    return prefix;
}

}  // namespace

MatchingField::RankKey MatchingField::rankKey() const {
    return {isExact_ ? 0 : 1, isExact_ ? static_cast<std::size_t>(field_) : range_.start, prefixOf(text_), &text_};
}

bool MatchingField::areInIncreasingOrder(const MatchingField& lhs, const MatchingField& rhs) {
    return rankedBefore(lhs.rankKey(), rhs.rankKey());
}

AirportSearchMatch::AirportSearchMatch(Airport airport, std::vector<MatchingField> matchingFields)
    : airport_(std::move(airport)), matchingFields_(std::move(matchingFields)), best_(bestIndex(matchingFields_)) {}

std::size_t AirportSearchMatch::bestIndex(const std::vector<MatchingField>& fields) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (MatchingField::areInIncreasingOrder(fields[i], fields[best])) best = i;
    }
    return best;
}

std::optional<AirportSearchMatch> AirportSearchMatch::make(const Airport& airport, std::string_view searchTerm) {
    return make(airport, SearchQuery(searchTerm));
}

std::optional<AirportSearchMatch> AirportSearchMatch::make(const Airport& airport, const SearchQuery& searchTerm) {
    auto fields = matchingFields(searchTerm, airport);
    if (fields.empty()) return std::nullopt;
    return AirportSearchMatch(airport, std::move(fields));
}

std::vector<MatchingField> AirportSearchMatch::matchingFields(const SearchQuery& searchTerm, const Airport& airport) {
    using Field = MatchingField::Field;
    const std::pair<Field, const std::string*> searched[] = {
        {Field::city, &airport.city()},
        {Field::country, &airport.country()},
        {Field::name, &airport.name()},
        {Field::iata, &airport.code()},
    };
    std::optional<TextMatch> found[std::size(searched)];
    std::size_t count = 0;
    for (std::size_t i = 0; i < std::size(searched); ++i) {
        found[i] = searchTerm.match(*searched[i].second);
        if (found[i]) ++count;
    }
    // Most airports match nothing: only a match costs an allocation and a copy of the name.
    std::vector<MatchingField> fields;
    if (count == 0) return fields;
    fields.reserve(count);
    for (std::size_t i = 0; i < std::size(searched); ++i) {
        if (found[i]) fields.push_back(*MatchingField::make(searched[i].first, airport.name(), found[i]));
    }
    return fields;
}

bool AirportSearchMatch::isExact() const {
    for (const auto& field : matchingFields_) {
        if (field.isExact()) return true;
    }
    return false;
}

std::optional<MatchingField> AirportSearchMatch::bestMatch() const {
    if (matchingFields_.empty()) return std::nullopt;
    return matchingFields_[best_];
}

MatchingField::RankKey AirportSearchMatch::rankKey() const {
    if (matchingFields_.empty()) return {2, 0, 0, nullptr};
    return matchingFields_[best_].rankKey();
}

bool AirportSearchMatch::areInIncreasingOrder(const AirportSearchMatch& lhs, const AirportSearchMatch& rhs) {
    return MatchingField::rankedBefore(lhs.rankKey(), rhs.rankKey());
}

std::vector<AirportSearchMatch> AirportSearchMatch::rankedMatches(const std::vector<Airport>& candidates,
                                                                  const SearchQuery& searchTerm) {
    struct Found {
        MatchingField::RankKey key;  // points into `fields`, whose buffer moves with it
        std::size_t candidate;
        std::vector<MatchingField> fields;
    };
    std::vector<Found> found;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        auto fields = matchingFields(searchTerm, candidates[i]);
        if (fields.empty()) continue;
        const auto key = fields[bestIndex(fields)].rankKey();
        found.push_back({key, i, std::move(fields)});
    }
    std::sort(found.begin(), found.end(),
              [](const Found& lhs, const Found& rhs) { return MatchingField::rankedBefore(lhs.key, rhs.key); });
    std::vector<AirportSearchMatch> ranked;
    ranked.reserve(found.size());
    for (auto& match : found) ranked.push_back(AirportSearchMatch(candidates[match.candidate], std::move(match.fields)));
    return ranked;
}

}  // namespace domain
