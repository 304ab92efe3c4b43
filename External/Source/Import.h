#pragma once

#include "External/Source/DataSource.h"

#include <map>
#include <optional>
#include <string>

namespace external {

class Database;

// The reference data of one data source (places, lounges, offers, languages, pages, pass
// template), read and parsed but not yet stored.
struct Incoming {
    std::map<std::string, nlohmann::json> documents;
    // The data source the pictures of this data are served from.
    std::string sourceRoot;

    // Reads every reference document; a missing or malformed one throws DataSourceError.
    static Incoming read(const DataSource& source);

    // Retrieved data kept for the next update; nullopt when there is none.
    static std::optional<Incoming> loadPending(Database& db);
    void savePending(Database& db) const;
    static void clearPending(Database& db);
};

// Replaces the stored reference data with `incoming`. Call inside a transaction: a field of the
// wrong type throws DataSourceError part-way, and the caller's rollback keeps the old data whole.
void persistIncoming(Database& db, const Incoming& incoming);

// Sets each airport's lounge and offer flags from what is stored.
void computeBenefits(Database& db);

// The text an airport is searched by: its four fields folded (case and diacritics removed).
std::string airportSearchText(const std::string& code, const std::string& name, const std::string& city,
                              const std::string& country);
// `term` folded the same way, to be found as it is in the search texts.
std::string airportSearchTerm(const std::string& term);

} // namespace external
