#include "Domain/UseCase/AirportSearchMatch.h"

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

bool MatchingField::areInIncreasingOrder(const MatchingField& lhs, const MatchingField& rhs) {
    if (lhs.isExact_ != rhs.isExact_) return lhs.isExact_;
    if (lhs.isExact_) {
        if (lhs.field_ != rhs.field_) return lhs.field_ < rhs.field_;
    } else if (lhs.range_.start != rhs.range_.start) {
        return lhs.range_.start < rhs.range_.start;
    }
    return lhs.text_ < rhs.text_;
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
    std::vector<MatchingField> fields;
    for (const auto& [field, text] : searched) {
        if (auto matched = MatchingField::make(field, airport.name(), searchTerm.match(*text))) {
            fields.push_back(std::move(*matched));
        }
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

bool AirportSearchMatch::areInIncreasingOrder(const AirportSearchMatch& lhs, const AirportSearchMatch& rhs) {
    if (lhs.matchingFields_.empty()) return false;
    if (rhs.matchingFields_.empty()) return true;
    return MatchingField::areInIncreasingOrder(lhs.matchingFields_[lhs.best_], rhs.matchingFields_[rhs.best_]);
}

}  // namespace domain
