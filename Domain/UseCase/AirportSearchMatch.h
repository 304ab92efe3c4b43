#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Domain/Entity/Airport.h"
#include "Domain/UseCase/StringMatch.h"

namespace domain {

// One airport field that a search text matched.
class MatchingField {
public:
    // The searchable fields, in ranking order between exact matches.
    enum class Field : int { city = 0, country = 1, name = 2, iata = 3 };
    static int rawValue(Field field) { return static_cast<int>(field); }
    static std::optional<Field> fieldFromRawValue(int rawValue);

    // Nothing when there is no match. `text` is the airport's name whichever field matched.
    static std::optional<MatchingField> make(Field field, std::string text, const std::optional<TextMatch>& match);

    Field field() const { return field_; }
    const std::string& text() const { return text_; }
    // In the cleaned text of the matched field, not in `text`.
    const MatchRange& range() const { return range_; }
    bool isExact() const { return isExact_; }

    friend bool operator==(const MatchingField&, const MatchingField&) = default;

private:
    friend class AirportSearchMatch;

    MatchingField(Field field, std::string text, MatchRange range, bool isExact)
        : field_(field), text_(std::move(text)), range_(range), isExact_(isExact) {}

    // Exact fields first, by field then name; then inexact ones by where the occurrence starts,
    // then name. A lexicographic key, so it is a strict weak ordering.
    static bool areInIncreasingOrder(const MatchingField& lhs, const MatchingField& rhs);

    struct RankKey {
        int group;              // 0 exact, 1 inexact, 2 no field at all
        std::size_t position;   // the field when exact, the occurrence's start when inexact
        std::uint64_t namePrefix;  // the name's first bytes, most significant first
        const std::string* name;
    };
    RankKey rankKey() const;
    // Names are compared as byte strings; the prefix settles most comparisons without them.
    static bool rankedBefore(const RankKey& lhs, const RankKey& rhs) {
        if (lhs.group != rhs.group) return lhs.group < rhs.group;
        if (lhs.position != rhs.position) return lhs.position < rhs.position;
        if (lhs.namePrefix != rhs.namePrefix) return lhs.namePrefix < rhs.namePrefix;
        if (!lhs.name || !rhs.name) return false;
        return *lhs.name < *rhs.name;
    }

    Field field_;
    std::string text_;
    MatchRange range_;
    bool isExact_;
};

// An airport that answers a search text, with the fields that matched.
class AirportSearchMatch {
public:
    // Nothing when no field of the airport matches.
    static std::optional<AirportSearchMatch> make(const Airport& airport, std::string_view searchTerm);
    // The same for a term prepared once for many airports.
    static std::optional<AirportSearchMatch> make(const Airport& airport, const SearchQuery& searchTerm);

    const Airport& airport() const { return airport_; }
    // In the order city, country, name, code.
    const std::vector<MatchingField>& matchingFields() const { return matchingFields_; }

    bool isExact() const;
    std::optional<MatchingField> bestMatch() const;

    // The order in which results are shown.
    static bool areInIncreasingOrder(const AirportSearchMatch& lhs, const AirportSearchMatch& rhs);
    // The candidates that match, sorted by areInIncreasingOrder. Ranks small keys first and builds
    // each match once, in place, since a short term can match thousands of airports.
    static std::vector<AirportSearchMatch> rankedMatches(const std::vector<Airport>& candidates,
                                                         const SearchQuery& searchTerm);

private:
    AirportSearchMatch(Airport airport, std::vector<MatchingField> matchingFields);

    static std::vector<MatchingField> matchingFields(const SearchQuery& searchTerm, const Airport& airport);
    static std::size_t bestIndex(const std::vector<MatchingField>& fields);
    MatchingField::RankKey rankKey() const;

    Airport airport_;
    std::vector<MatchingField> matchingFields_;
    // Index of the best field, worked out once since sorting asks for it often.
    std::size_t best_ = 0;
};

}  // namespace domain
