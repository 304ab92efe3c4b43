#pragma once

#include "External/Source/DataSource.h"
#include "Foundation/Date.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace external {

class Database;

// The reference data of one data source (places, lounges, offers, languages, pages, pass
// template), read and parsed but not yet stored.
struct Incoming {
    std::map<std::string, nlohmann::json> documents;
    // The data source the pictures of this data are served from.
    std::string sourceRoot;
    // Of the documents as read and of their source: an equal digest means the same data. Empty
    // when unknown (data kept by an older version), which matches no digest.
    std::string digest;

    // The reference documents of a source as read, unparsed, so that telling an unchanged
    // source costs a digest rather than a parse.
    struct Texts {
        std::map<std::string, std::string> documents;
        std::string sourceRoot;
        std::string digest;
    };

    // What the reference documents of a source look like on disk, told without reading them.
    struct Fingerprint {
        std::string text;
        // The latest modification or change among the documents, in seconds since 1970.
        double newestChange = 0;

        // Whether a later write to a document is sure to show in its stamp: the file system's
        // clock ticks coarser than its nanoseconds, so a file changed in the last few seconds
        // could be rewritten within the same tick, and is read again rather than vouched for.
        bool isSettledAt(foundation::Date now) const
        {
            return newestChange < (now - settlingTime).timeIntervalSince1970();
        }
        // Longer than any local file system's tick (FAT's two seconds the coarsest).
        static constexpr double settlingTime = 3;
    };

    // The fingerprint of every reference document, from their stamps; unavailable as fetch().
    // Taken before fetch(), so that a document changed while it is read differs next time.
    static Fingerprint fingerprint(const DataSource& source);
    // Reads every reference document; a missing one throws DataSourceError (unavailable).
    static Texts fetch(const DataSource& source);
    // Parses fetched documents; a malformed one throws DataSourceError.
    static Incoming parse(const Texts& texts);
    static Incoming read(const DataSource& source) { return parse(fetch(source)); }
    // For tests: called by fetch() after each document it read, with the document's name, so that a
    // test can change the source between two documents. Set only while no fetch runs.
    static void setAfterDocumentReadForTesting(std::function<void(std::string_view)> hook);

    // Retrieved data kept for the next update; nullopt when there is none.
    static std::optional<Incoming> loadPending(Database& db);
    void savePending(Database& db) const;
    static void clearPending(Database& db);
};

// Replaces the stored reference data with `incoming`, and drops offers set aside by a removal.
// Call inside a transaction: a field of the wrong type throws DataSourceError part-way, and the
// caller's rollback keeps the old data whole.
void persistIncoming(Database& db, const Incoming& incoming);

// The digest of the data last stored by persistIncoming(); absent before the first import.
std::optional<std::string> importedDigest(Database& db);

// The digest of the documents last fetched under `fingerprint`, when that is the fingerprint
// remembered; a source whose fingerprint still matches need not be read to be told unchanged.
std::optional<std::string> fingerprintedDigest(Database& db, const std::string& fingerprint);
// Remembers that the documents under `fingerprint` have `digest`, in place of any earlier pair.
void rememberFingerprint(Database& db, const std::string& fingerprint, const std::string& digest);

// Whether an import was stored since the airports' flags were last set.
bool benefitsDue(Database& db);
// Sets each airport's lounge and offer flags from what is stored.
void computeBenefits(Database& db);

// The text an airport is searched by: its four fields folded (case and diacritics removed).
std::string airportSearchText(const std::string& code, const std::string& name, const std::string& city,
                              const std::string& country);
// `term` folded the same way, to be found as it is in the search texts.
std::string airportSearchTerm(const std::string& term);

} // namespace external
