/*
 * Turns the data source's reference documents into store rows. fingerprint only stats the
 * documents, while fetch reads their texts and computes a digest over them. parse turns those
 * texts into JSON and checks the manifest format, and the parsed result can be parked in the
 * pending table and loaded back later. persistIncoming empties the reference tables, inserts rows
 * in document order and records meta keys. It also sets a marker so that computeBenefits
 * recomputes the airports' benefit flags afterwards. Other meta keys pair a source fingerprint
 * with its digest, so a source whose stamps are unchanged can be recognised without reading it.
 */
#include "External/Source/Import.h"

#include "External/Repository/Sodium.h"
#include "External/Store/Database.h"
#include "External/Store/Store.h"
#include "Domain/Entity/OfferCategory.h"
#include "Foundation/Unicode.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace external {

namespace {

// Every fetch, fingerprint and import needs all of these; one that is missing or unreadable stops
// the whole step. Changing this list changes every fingerprint and digest.
constexpr const char* referenceDocuments[] = {
    "manifest",  "airports",       "terminals", "lounges",   "outlets",  "offers",      "outletOffers",
    "offerImages", "offerSets",    "offerSetOffers", "languages", "webPages", "passTemplate",
};

// Each name must appear as an object in webPages.json, spelled exactly as here, since these
// strings are the keys looked up.
constexpr const char* pageNames[] = {"privacyPolicy", "termsOfUse",  "conditionOfUse", "join",     "register",
                                     "forgotLoginDetials", "expiredDMC", "expiredCard", "dashboard"};

// An Incoming loaded from the pending table may lack a document, so absence is reported as a
// DataSourceError naming the file.
const nlohmann::json& documentOf(const Incoming& incoming, const char* name)
{
    const auto found = incoming.documents.find(name);
    if (found == incoming.documents.end())
        throw DataSourceError(std::string(name) + ".json is missing");
    return found->second;
}

// e.g. {"wifi", "showers"} gives "wifi,showers"; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty())
            out += ',';
        out += part;
    }
    return out;
}

void clearReferenceData(Database& db)
{
    // Empties every reference table, so an import replaces the old data instead of merging with
    // it. It also drops the offersRemoved marker that computeBenefits checks.
    db.exec(R"sql(
        DELETE FROM airports; DELETE FROM terminals; DELETE FROM lounges; DELETE FROM lounge_images;
        DELETE FROM outlets; DELETE FROM offers; DELETE FROM outlet_offers; DELETE FROM offer_images;
        DELETE FROM offer_sets; DELETE FROM offer_set_offers; DELETE FROM languages; DELETE FROM web_pages;
        DELETE FROM pass_template; DELETE FROM meta WHERE key = 'offersRemoved';)sql");
}

// BLAKE2b over each document's name, length and bytes, and the source's folder (where the
// pictures are served from), so that no two different sources share a digest.
class Digest {
public:
    // Unkeyed BLAKE2b with the library's default output length.
    Digest() : sodium_(sodium()) { sodium_.crypto_generichash_init(&state_, nullptr, 0, crypto_generichash_BYTES); }
    void add(std::string_view bytes)
    {
        // The 8-byte length prefix keeps the boundaries between parts. Without it, adding "ab"
        // then "c" would hash the same as "a" then "bc".
        const std::uint64_t size = bytes.size();
        sodium_.crypto_generichash_update(&state_, reinterpret_cast<const unsigned char*>(&size), sizeof size);
        sodium_.crypto_generichash_update(&state_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    std::string hex()
    {
        unsigned char out[crypto_generichash_BYTES];
        // Finalising consumes the state, so hex() is meant to be called once, after the last
        // add().
        sodium_.crypto_generichash_final(&state_, out, sizeof out);
        // Two hex characters per byte plus the terminating NUL that sodium_bin2hex writes.
        char text[2 * sizeof out + 1];
        sodium_.sodium_bin2hex(text, sizeof text, out, sizeof out);
        return text;
    }

private:
    const Sodium& sodium_;
    crypto_generichash_state state_;
};

void importPlaces(Database& db, const Incoming& incoming)
{
    auto airport = db.prepare("INSERT INTO airports (code, name, city, country, search_text, position) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    // Each table restarts position at 0 and counts up per row, so the rows keep the order of their
    // document.
    std::int64_t position = 0;
    for (const auto& item : objectsOf(documentOf(incoming, "airports"), "airports.json")) {
        const auto code = item.text("code"), name = item.text("name"), city = item.text("city"),
                   country = item.text("country");
        // The folded search text is stored alongside the raw fields, so a search can match any of
        // the four fields in one column.
        airport.bind(1, code).bind(2, name).bind(3, city).bind(4, country)
            .bind(5, airportSearchText(code, name, city, country)).bind(6, position++).run();
    }

    auto terminal = db.prepare("INSERT INTO terminals (code, name, airport_code, position) VALUES (?1, ?2, ?3, ?4)");
    position = 0;
    for (const auto& item : objectsOf(documentOf(incoming, "terminals"), "terminals.json"))
        terminal.bind(1, item.text("code")).bind(2, item.text("name")).bind(3, item.text("airportCode"))
            .bind(4, position++).run();

    auto lounge = db.prepare(
        "INSERT INTO lounges (code, name, airport_code, terminal_code, location, conditions, additional_information, "
        "opening_hours, facilities, position) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    auto image = db.prepare("INSERT INTO lounge_images (lounge_code, url, sort_order, position) VALUES (?1, ?2, ?3, ?4)");
    position = 0;
    for (const auto& item : objectsOf(documentOf(incoming, "lounges"), "lounges.json")) {
        const auto code = item.text("code");
        // Only terminalCode is optional; facilities are stored as one comma-joined string.
        lounge.bind(1, code).bind(2, item.text("name")).bind(3, item.text("airportCode"))
            .bind(4, item.optionalText("terminalCode")).bind(5, item.text("location"))
            .bind(6, item.text("conditions")).bind(7, item.text("additionalInformation"))
            .bind(8, item.text("openingHours")).bind(9, joined(item.texts("facilities"))).bind(10, position++).run();
        // Image positions restart for each lounge; the url may be absent.
        std::int64_t imagePosition = 0;
        for (const auto& picture : item.objects("images"))
            image.bind(1, code).bind(2, picture.optionalText("url")).bind(3, picture.integer("sortOrder"))
                .bind(4, imagePosition++).run();
    }
}

void importOffers(Database& db, const Incoming& incoming)
{
    auto outlet = db.prepare(
        "INSERT INTO outlets (outlet_id, offer_outlet_id, name, cg_terminal_code, airport_code, "
        "opening_hours_description, outlet_directions, nearest_gate, position) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    std::int64_t position = 0;
    for (const auto& item : objectsOf(documentOf(incoming, "outlets"), "outlets.json"))
        outlet.bind(1, item.text("outletId")).bind(2, item.text("offerOutletId")).bind(3, item.text("name"))
            .bind(4, item.optionalText("cgTerminalCode")).bind(5, item.text("airportCode"))
            .bind(6, item.text("openingHoursDescription")).bind(7, item.text("outletDirections"))
            .bind(8, item.text("nearestGate")).bind(9, position++).run();

    auto offer = db.prepare(
        "INSERT INTO offers (offer_id, offer_title, offer_description, policies, type, redemption_instructions, "
        "last_unpublished_date, discount_percent, category, start_date, end_date, is_published) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    for (const auto& item : objectsOf(documentOf(incoming, "offers"), "offers.json")) {
        // The category must be one that OfferCategory knows; anything else fails with the field
        // named before any row is written for this offer.
        if (!domain::OfferCategory::fromRawValue(item.text("category")))
            item.fail("category", "\"Retail\", \"Spa\", \"Dining\" or \"Unknown\"");
        // Policies and redemption instructions are stored as JSON array text, e.g. ["a","b"].
        // Start and end dates are stored as seconds since 1970. Offers have no position column.
        offer.bind(1, item.text("offerId")).bind(2, item.text("offerTitle")).bind(3, item.text("offerDescription"))
            .bind(4, nlohmann::json(item.texts("policies")).dump()).bind(5, item.text("type"))
            .bind(6, nlohmann::json(item.texts("redemptionInstructions")).dump())
            .bind(7, item.text("lastUnpublishedDate")).bind(8, item.integer("discountPercent"))
            .bind(9, item.text("category")).bind(10, item.date("startDate").timeIntervalSince1970())
            .bind(11, item.date("endDate").timeIntervalSince1970()).bind(12, item.boolean("isPublished")).run();
    }

    auto link = db.prepare("INSERT INTO outlet_offers (outlet_id, offer_id, is_active, position) VALUES (?1, ?2, ?3, ?4)");
    position = 0;
    for (const auto& item : objectsOf(documentOf(incoming, "outletOffers"), "outletOffers.json"))
        link.bind(1, item.text("outletId")).bind(2, item.text("offerId")).bind(3, item.boolean("isActive"))
            .bind(4, position++).run();

    auto image = db.prepare(
        "INSERT INTO offer_images (image_id, url, offer_id, display_priority, position) VALUES (?1, ?2, ?3, ?4, ?5)");
    position = 0;
    for (const auto& item : objectsOf(documentOf(incoming, "offerImages"), "offerImages.json"))
        image.bind(1, item.text("imageId")).bind(2, item.text("url")).bind(3, item.text("offerId"))
            .bind(4, item.integer("displayPriority")).bind(5, position++).run();

    auto set = db.prepare("INSERT INTO offer_sets (offer_set_id, is_active, name, position) VALUES (?1, ?2, ?3, ?4)");
    position = 0;
    for (const auto& item : objectsOf(documentOf(incoming, "offerSets"), "offerSets.json"))
        set.bind(1, item.text("offerSetId")).bind(2, item.boolean("isActive")).bind(3, item.text("name"))
            .bind(4, position++).run();

    auto member = db.prepare("INSERT INTO offer_set_offers (offer_set_id, offer_id, position) VALUES (?1, ?2, ?3)");
    position = 0;
    for (const auto& item : objectsOf(documentOf(incoming, "offerSetOffers"), "offerSetOffers.json"))
        member.bind(1, item.text("offerSetId")).bind(2, item.text("offerId")).bind(3, position++).run();
}

void importSettings(Database& db, const Incoming& incoming)
{
    auto language = db.prepare("INSERT INTO languages (code, name, position) VALUES (?1, ?2, ?3)");
    std::int64_t position = 0;
    const auto languages = objectsOf(documentOf(incoming, "languages"), "languages.json");
    // An empty language list is refused outright rather than imported as empty.
    if (languages.empty())
        throw DataSourceError("languages.json: offers no language");
    for (const auto& item : languages) {
        const auto code = item.text("code");
        // Codes are later used in document names and web addresses, so each must pass
        // isLanguageCode.
        if (!isLanguageCode(code))
            item.fail("code", "a language code (letters, digits and -)");
        language.bind(1, code).bind(2, item.text("name")).bind(3, position++).run();
    }

    const JsonObject pages(documentOf(incoming, "webPages"), "webPages.json");
    auto page = db.prepare("INSERT INTO web_pages (page, base, path) VALUES (?1, ?2, ?3)");
    // Only the names in pageNames are stored; any other keys in webPages.json are ignored. A valid
    // entry looks like {"base": "site", "path": "/privacy"}.
    for (const char* name : pageNames) {
        const auto entry = pages.object(name);
        const auto base = entry.text("base");
        if (base != "site" && base != "registration")
            entry.fail("base", "\"site\" or \"registration\"");
        const auto path = entry.text("path");
        if (!path.starts_with('/'))
            entry.fail("path", "a path starting with /");
        page.bind(1, name).bind(2, base).bind(3, path).run();
    }

    const JsonObject pass(documentOf(incoming, "passTemplate"), "passTemplate.json");
    // These values are read only for the checks the reads make; the object is then stored whole as
    // serialised JSON.
    for (const char* key : {"passTypeIdentifier", "teamIdentifier", "organizationName", "description", "barcodeFormat"})
        pass.text(key);
    for (const char* key : {"logoText", "barcodeEncoding", "backgroundColor", "foregroundColor", "labelColor"})
        pass.optionalText(key);
    // The template is a single row with id 1.
    db.prepare("INSERT INTO pass_template (id, content) VALUES (1, ?1)")
        .bind(1, serialisedJson(pass.json(), "passTemplate.json"))
        .run();
}

} // namespace

Incoming::Fingerprint Incoming::fingerprint(const DataSource& source)
{
    // Built from stat results alone, so no document bytes are read.
    Fingerprint fingerprint;
    fingerprint.text = source.root().string();
    std::int64_t newest = 0;
    for (const char* name : referenceDocuments) {
        const auto stamp = source.stamp(name);
        // Each document adds a line "name device inode size modified changed", so replacing,
        // resizing or touching any file changes the text.
        fingerprint.text += '\n' + std::string(name) + ' ' + std::to_string(stamp.device) + ' ' +
                            std::to_string(stamp.inode) + ' ' + std::to_string(stamp.size) + ' ' +
                            std::to_string(stamp.modifiedNanoseconds) + ' ' + std::to_string(stamp.changedNanoseconds);
        newest = std::max({newest, stamp.modifiedNanoseconds, stamp.changedNanoseconds});
    }
    // The newest of all modification and change times, in seconds, e.g. 2500000000 ns gives 2.5.
    fingerprint.newestChange = static_cast<double>(newest) / 1e9;
    return fingerprint;
}

namespace {

std::function<void(std::string_view)>& afterDocumentRead()
{
    // A function-local static, so the hook exists before any use; it is empty until a test sets
    // it.
    static std::function<void(std::string_view)> hook;
    return hook;
}

}  // namespace

// The hook is process-wide and stays set until it is replaced.
void Incoming::setAfterDocumentReadForTesting(std::function<void(std::string_view)> hook)
{
    afterDocumentRead() = std::move(hook);
}

Incoming::Texts Incoming::fetch(const DataSource& source)
{
    Texts texts;
    texts.sourceRoot = source.root().string();
    Digest digest;
    // The root is hashed first, then each name and text in referenceDocuments order, so the digest
    // does not depend on the map's ordering.
    digest.add(texts.sourceRoot);
    for (const char* name : referenceDocuments) {
        auto text = source.text(name);
        digest.add(name);
        digest.add(text);
        texts.documents.emplace(name, std::move(text));
        // Runs after each document has been read and added, letting a test change the files
        // between reads.
        if (afterDocumentRead())
            afterDocumentRead()(name);
    }
    texts.digest = digest.hex();
    return texts;
}

Incoming Incoming::parse(const Texts& texts)
{
    Incoming incoming;
    incoming.sourceRoot = texts.sourceRoot;
    incoming.digest = texts.digest;
    for (const auto& [name, text] : texts.documents)
        incoming.documents.emplace(name, parseJson(text, name + ".json"));
    // at() assumes a manifest text is present, which fetch always provides since "manifest" is in
    // referenceDocuments.
    const JsonObject manifest(incoming.documents.at("manifest"), "manifest.json");
    // Any format other than 1 is refused before anything is written.
    if (manifest.integer("format") != 1)
        manifest.fail("format", "1 (the only format this build reads)");
    return incoming;
}

std::optional<Incoming> Incoming::loadPending(Database& db)
{
    Incoming incoming;
    auto statement = db.prepare("SELECT name, content FROM pending");
    while (statement.step()) {
        const auto name = statement.text(0);
        // Names starting with '.' carry the source root and the digest; no document name starts
        // with '.', so they cannot clash.
        if (name == ".source")
            incoming.sourceRoot = statement.text(1);
        else if (name == ".digest")
            incoming.digest = statement.text(1);
        else
            incoming.documents.emplace(name, parseJson(statement.text(1), "pending " + name + ".json"));
    }
    // No document rows means nothing is pending, even if ".source" or ".digest" rows exist.
    if (incoming.documents.empty())
        return std::nullopt;
    return incoming;
}

void Incoming::savePending(Database& db) const
{
    // Clearing first keeps at most one Incoming in the pending table.
    clearPending(db);
    auto insert = db.prepare("INSERT INTO pending (name, content) VALUES (?1, ?2)");
    insert.bind(1, ".source").bind(2, sourceRoot).run();
    insert.bind(1, ".digest").bind(2, digest).run();
    for (const auto& [name, document] : documents)
        insert.bind(1, name).bind(2, serialisedJson(document, name + ".json")).run();
}

void Incoming::clearPending(Database& db)
{
    db.exec("DELETE FROM pending");
}

void persistIncoming(Database& db, const Incoming& incoming)
{
    // The steps run in order: empty the tables, insert places, offers and settings, then write
    // meta, so meta never describes data that was not inserted.
    clearReferenceData(db);
    importPlaces(db, incoming);
    importOffers(db, incoming);
    importSettings(db, incoming);
    const JsonObject manifest(documentOf(incoming, "manifest"), "manifest.json");
    Store::setMeta(db, "dataVersion", manifest.text("dataVersion"));
    Store::setMeta(db, "pictureSource", incoming.sourceRoot);
    // An empty digest removes importDigest instead of storing an empty value.
    if (incoming.digest.empty())
        db.exec("DELETE FROM meta WHERE key = 'importDigest'");
    else
        Store::setMeta(db, "importDigest", incoming.digest);
    // The marker tells benefitsDue that computeBenefits must run over the new rows.
    Store::setMeta(db, "benefitsDue", "1");
}

std::optional<std::string> importedDigest(Database& db)
{
    return Store::meta(db, "importDigest");
}

std::optional<std::string> fingerprintedDigest(Database& db, const std::string& fingerprint)
{
    // The remembered digest is returned only when the stored fingerprint matches exactly. Any
    // change in root, stamps or document list yields nullopt.
    if (Store::meta(db, "sourceFingerprint") != fingerprint)
        return std::nullopt;
    return Store::meta(db, "sourceFingerprintDigest");
}

void rememberFingerprint(Database& db, const std::string& fingerprint, const std::string& digest)
{
    // Both keys are written in one transaction, so a fingerprint is never stored without its
    // matching digest.
    Transaction transaction(db);
    Store::setMeta(db, "sourceFingerprint", fingerprint);
    Store::setMeta(db, "sourceFingerprintDigest", digest);
    transaction.commit();
}

bool benefitsDue(Database& db)
{
    // Only the presence of the key counts, not its value.
    return Store::meta(db, "benefitsDue").has_value();
}

void computeBenefits(Database& db)
{
    // has_lounge_benefits is true when any lounge belongs to the airport. has_offer_benefits is
    // true when an outlet there is linked to an offer whose category is not 'Unknown', and false
    // while the offersRemoved marker exists. The marker is deleted in the same batch.
    db.exec(R"sql(
        UPDATE airports SET
            has_lounge_benefits = EXISTS (SELECT 1 FROM lounges WHERE lounges.airport_code = airports.code),
            has_offer_benefits = EXISTS (
                SELECT 1 FROM outlets JOIN outlet_offers ON outlet_offers.outlet_id = outlets.outlet_id
                JOIN offers ON offers.offer_id = outlet_offers.offer_id
                WHERE outlets.airport_code = airports.code AND offers.category <> 'Unknown')
                AND NOT EXISTS (SELECT 1 FROM meta WHERE key = 'offersRemoved');
        DELETE FROM meta WHERE key = 'benefitsDue';)sql");
}

std::string airportSearchText(const std::string& code, const std::string& name, const std::string& city,
                              const std::string& country)
{
    // The four fields are joined with newlines, so no match runs across two fields, then folded.
    return foundation::unicode::FoldedText(code + '\n' + name + '\n' + city + '\n' + country).text();
}

std::string airportSearchTerm(const std::string& term)
{
    // Folded the same way as the stored search text, so both sides compare alike.
    return foundation::unicode::FoldedText(term).text();
}

} // namespace external
