/*
 * Keeps the whole schema as an ordered list of SQL migrations and brings a database up to the last
 * of them. The version is the count of migrations, and SQLite's user_version in the file records
 * how many have run, so appending a migration raises the version by one. migrate refuses a file
 * whose version is above the count. It then runs each missing migration in a transaction of its
 * own and writes the new user_version inside that same transaction. A new file, at user_version 0,
 * runs all three: the tables, then the removed_ tables, then the step that moves their rows back
 * and drops them.
 */
#include "External/Store/Schema.h"

#include "External/Store/Database.h"

#include <array>
#include <string>

namespace external {

namespace {

// Migration N takes the schema from version N to N + 1. Append only; never edit a shipped one.
constexpr std::array migrations = {
    R"sql(
    CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);

    CREATE TABLE airports (
        code TEXT PRIMARY KEY, name TEXT NOT NULL, city TEXT NOT NULL, country TEXT NOT NULL,
        has_lounge_benefits INTEGER NOT NULL DEFAULT 0, has_offer_benefits INTEGER NOT NULL DEFAULT 0,
        search_text TEXT NOT NULL, position INTEGER NOT NULL);
    CREATE TABLE terminals (
        code TEXT PRIMARY KEY, name TEXT NOT NULL, airport_code TEXT NOT NULL, position INTEGER NOT NULL);
    CREATE INDEX terminals_by_airport ON terminals (airport_code, position);
    CREATE TABLE lounges (
        code TEXT PRIMARY KEY, name TEXT NOT NULL, airport_code TEXT NOT NULL, terminal_code TEXT,
        location TEXT NOT NULL, conditions TEXT NOT NULL, additional_information TEXT NOT NULL,
        opening_hours TEXT NOT NULL, facilities TEXT NOT NULL, position INTEGER NOT NULL);
    CREATE INDEX lounges_by_airport ON lounges (airport_code, position);
    CREATE INDEX lounges_by_terminal ON lounges (terminal_code, position);
    CREATE TABLE lounge_images (
        lounge_code TEXT NOT NULL, url TEXT, sort_order INTEGER NOT NULL, position INTEGER NOT NULL);
    CREATE INDEX lounge_images_by_lounge ON lounge_images (lounge_code, position);
    CREATE TABLE outlets (
        outlet_id TEXT PRIMARY KEY, offer_outlet_id TEXT NOT NULL, name TEXT NOT NULL, cg_terminal_code TEXT,
        airport_code TEXT NOT NULL, opening_hours_description TEXT NOT NULL, outlet_directions TEXT NOT NULL,
        nearest_gate TEXT NOT NULL, position INTEGER NOT NULL);
    CREATE INDEX outlets_by_airport ON outlets (airport_code, position);
    CREATE INDEX outlets_by_terminal ON outlets (cg_terminal_code, position);
    CREATE TABLE offers (
        offer_id TEXT PRIMARY KEY, offer_title TEXT NOT NULL, offer_description TEXT NOT NULL,
        policies TEXT NOT NULL, type TEXT NOT NULL, redemption_instructions TEXT NOT NULL,
        last_unpublished_date TEXT NOT NULL, discount_percent INTEGER NOT NULL, category TEXT NOT NULL,
        start_date REAL NOT NULL, end_date REAL NOT NULL, is_published INTEGER NOT NULL);
    CREATE TABLE outlet_offers (
        outlet_id TEXT NOT NULL, offer_id TEXT NOT NULL, is_active INTEGER NOT NULL, position INTEGER NOT NULL);
    CREATE INDEX outlet_offers_by_outlet ON outlet_offers (outlet_id, position);
    CREATE INDEX outlet_offers_by_offer ON outlet_offers (offer_id);
    CREATE TABLE offer_images (
        image_id TEXT NOT NULL, url TEXT NOT NULL, offer_id TEXT NOT NULL, display_priority INTEGER NOT NULL,
        position INTEGER NOT NULL);
    CREATE INDEX offer_images_by_offer ON offer_images (offer_id, position);
    CREATE TABLE offer_sets (
        offer_set_id TEXT PRIMARY KEY, is_active INTEGER NOT NULL, name TEXT NOT NULL, position INTEGER NOT NULL);
    CREATE TABLE offer_set_offers (offer_set_id TEXT NOT NULL, offer_id TEXT NOT NULL, position INTEGER NOT NULL);
    CREATE TABLE languages (code TEXT PRIMARY KEY, name TEXT NOT NULL, position INTEGER NOT NULL);
    CREATE TABLE web_pages (page TEXT PRIMARY KEY, base TEXT NOT NULL, path TEXT NOT NULL);
    CREATE TABLE pass_template (id INTEGER PRIMARY KEY CHECK (id = 1), content TEXT NOT NULL);

    CREATE TABLE pending (name TEXT PRIMARY KEY, content BLOB NOT NULL);

    CREATE TABLE faq_categories (
        language TEXT NOT NULL, code TEXT NOT NULL, title TEXT NOT NULL, sort_order INTEGER NOT NULL,
        position INTEGER NOT NULL);
    CREATE TABLE faq_items (
        language TEXT NOT NULL, question TEXT NOT NULL, answer TEXT NOT NULL, category_code TEXT NOT NULL,
        sort_order INTEGER NOT NULL, position INTEGER NOT NULL);
    CREATE INDEX faq_items_by_category ON faq_items (language, category_code, position);

    CREATE TABLE member (
        id INTEGER PRIMARY KEY CHECK (id = 1), username TEXT NOT NULL, signed_in_at REAL NOT NULL,
        profile TEXT NOT NULL);
    CREATE TABLE allocation (id INTEGER PRIMARY KEY CHECK (id = 1), content TEXT NOT NULL);
    CREATE TABLE visits (
        visit_reference TEXT NOT NULL, visit_date REAL NOT NULL, creation_date REAL NOT NULL,
        lounge_code TEXT NOT NULL, total_visitors INTEGER NOT NULL, member_charge_currency TEXT NOT NULL,
        member_charge_fee REAL NOT NULL, position INTEGER NOT NULL);
    CREATE TABLE offer_codes (
        id INTEGER PRIMARY KEY AUTOINCREMENT, code TEXT NOT NULL, creation_date REAL NOT NULL,
        is_synced INTEGER NOT NULL, offer_id TEXT NOT NULL, offer_outlet_id TEXT NOT NULL,
        offer_token_id INTEGER NOT NULL);
    CREATE INDEX offer_codes_by_offer ON offer_codes (offer_id, id);
    CREATE TABLE offer_tokens (
        token_id INTEGER PRIMARY KEY, device_id TEXT NOT NULL, has_been_used INTEGER NOT NULL);
    CREATE TABLE drawn_tokens (token_id INTEGER PRIMARY KEY);
    )sql",
    // Offers removed on sign-out waited here for the next update to bring them back (until 3).
    R"sql(
    CREATE TABLE removed_outlets AS SELECT * FROM outlets WHERE 0;
    CREATE TABLE removed_offers AS SELECT * FROM offers WHERE 0;
    CREATE TABLE removed_outlet_offers AS SELECT * FROM outlet_offers WHERE 0;
    CREATE TABLE removed_offer_images AS SELECT * FROM offer_images WHERE 0;
    CREATE TABLE removed_offer_sets AS SELECT * FROM offer_sets WHERE 0;
    CREATE TABLE removed_offer_set_offers AS SELECT * FROM offer_set_offers WHERE 0;
    )sql",
    // Offers removed on sign-out stay in place, hidden while `offersRemoved` is set, so that
    // bringing them back rewrites nothing; rows set aside before go back to their tables (which
    // are empty while they are set aside).
    R"sql(
    INSERT OR IGNORE INTO outlets SELECT * FROM removed_outlets;
    INSERT OR IGNORE INTO offers SELECT * FROM removed_offers;
    INSERT OR IGNORE INTO outlet_offers SELECT * FROM removed_outlet_offers;
    INSERT OR IGNORE INTO offer_images SELECT * FROM removed_offer_images;
    INSERT OR IGNORE INTO offer_sets SELECT * FROM removed_offer_sets;
    INSERT OR IGNORE INTO offer_set_offers SELECT * FROM removed_offer_set_offers;
    DROP TABLE removed_outlets; DROP TABLE removed_offers; DROP TABLE removed_outlet_offers;
    DROP TABLE removed_offer_images; DROP TABLE removed_offer_sets; DROP TABLE removed_offer_set_offers;
    )sql",
};

} // namespace

// The version is the number of migrations, three here: versions 0 to 2 each name the next
// migration to run, and 3 means none is left.
int currentSchemaVersion()
{
    return static_cast<int>(migrations.size());
}

namespace {

// Refuses a store whose version is above the count before anything runs, for example user_version
// 4 against three migrations; migrate would otherwise index past the end of the list. The message
// names both numbers.
int readableVersion(Database& db)
{
    const int version = db.userVersion();
    if (version > currentSchemaVersion())
        throw StoreError(0, "the store was written by a newer version (schema " + std::to_string(version) +
                                "); this build reads up to " + std::to_string(currentSchemaVersion()));
    return version;
}

}  // namespace

// The first read takes no lock, so a store already at the current version opens without starting a
// write transaction.
void migrate(Database& db)
{
    int version = readableVersion(db);
    // One turn per missing version; a store at 0 takes three turns.
    while (version < currentSchemaVersion()) {
        // One transaction per migration: if a migration's SQL throws, the destructor rolls it back
        // together with its version number. user_version then still names the last migration that
        // committed, and the next opening starts again from there.
        Transaction transaction(db);
        // Read again under the write lock: another copy of the app opening the same store may have
        // migrated it while this one waited for the lock.
        version = readableVersion(db);
        // Leaving here destroys the transaction uncommitted, which undoes nothing since nothing
        // ran in it.
        if (version == currentSchemaVersion())
            break;
        // The version is the index of the next migration: a store at 2 runs only migrations[2],
        // which moves the removed_ rows back and drops those tables, and ends at 3.
        db.exec(migrations[static_cast<std::size_t>(version)]);
        ++version;
        // Written before the commit, so the schema change and its number become visible together
        // or not at all.
        db.setUserVersion(version);
        transaction.commit();
    }
}

} // namespace external
