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
    : airport_(std::move(airport)), matchingFields_(std::move(matchingFields)) {
    for (std::size_t i = 1; i < matchingFields_.size(); ++i) {
        if (MatchingField::areInIncreasingOrder(matchingFields_[i], matchingFields_[best_])) best_ = i;
    }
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

void AirportSearchMatch::sortInShownOrder(std::vector<AirportSearchMatch>& matches) {
    struct Entry {
        MatchingField::RankKey key;
        std::size_t index;
    };
    std::vector<Entry> entries;
    entries.reserve(matches.size());
    for (std::size_t i = 0; i < matches.size(); ++i) entries.push_back({matches[i].rankKey(), i});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& lhs, const Entry& rhs) { return MatchingField::rankedBefore(lhs.key, rhs.key); });
    std::vector<AirportSearchMatch> sorted;
    sorted.reserve(matches.size());
    for (const auto& entry : entries) sorted.push_back(std::move(matches[entry.index]));
    matches = std::move(sorted);
}

}  // namespace domain
