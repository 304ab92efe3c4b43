/*
 * Opens the store, and when opening meets damage it moves the file and its logs aside, makes a new
 * store in their place and copies the member's data into it. A marker file beside the store, made
 * by noteDamage at the first corruption error, makes the next open also check every page. open
 * deletes the marker only after opening succeeds. The same Store keeps the listeners told of
 * writes and reads and writes meta values.
 */
#include "External/Store/Store.h"

#include "External/Report.h"
#include "External/Store/Schema.h"
#include "Foundation/PrivateFiles.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

namespace external {

namespace {

// Present while the store awaits a check of every page: made on the first "malformed" error.
std::filesystem::path checkMarker(const std::filesystem::path& file)
{
    // Appends to the file name rather than adding a path part: store.db gives
    // store.db.needs-check.
    auto marker = file;
    marker += ".needs-check";
    return marker;
}

bool passesFullCheck(Database& db)
{
    // quick_check(1) stops at the first problem, so a sound file gives one row reading ok; no row
    // at all also counts as failing.
    auto statement = db.prepare("PRAGMA quick_check(1)");
    return statement.step() && statement.text(0) == "ok";
}

std::unique_ptr<Database> openChecked(const std::filesystem::path& file, bool checkEveryPage)
{
    auto db = std::make_unique<Database>(file);
    migrate(*db);
    // Touch every page of the schema so that a damaged header or catalogue shows now.
    db->exec("SELECT count(*) FROM sqlite_master");
    // Only when the marker is present, since the check reads every page of the file.
    if (checkEveryPage && !passesFullCheck(*db))
        throw StoreError(SQLITE_CORRUPT, "the store's data pages are damaged");
    return db;
}

// The member's data is in these files: only the user may read them, whatever the umask. The
// log files SQLite makes take the store file's mode.
void keepPrivate(const std::filesystem::path& file)
{
    // Failures show when SQLite opens the file, with its own message.
    (void)foundation::createPrivateFile(file);
    for (const char* suffix : {"-wal", "-shm"}) {
        auto companion = file;
        companion += suffix;
        (void)foundation::restrictToOwner(companion);
    }
}

void moveAside(const std::filesystem::path& file, const std::filesystem::path& target)
{
    std::error_code ignored;
    // Without an error code, a failed rename of the store throws and opening fails. The logs are
    // moved with failures ignored, since they need not exist; they must leave with the store, or a
    // log left behind would sit beside the new file under its name.
    std::filesystem::rename(file, target);
    for (const char* suffix : {"-wal", "-shm"}) {
        auto companion = file;
        companion += suffix;
        auto companionTarget = target;
        companionTarget += suffix;
        std::filesystem::rename(companion, companionTarget, ignored);
    }
}

} // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) {}

std::shared_ptr<Store> Store::open(const std::filesystem::path& file)
{
    if (file.has_parent_path())
        if (const auto error = foundation::createPrivateDirectories(file.parent_path()))
            throw std::filesystem::filesystem_error("the store's folder cannot be made", file.parent_path(), error);
    keepPrivate(file);
    const auto marker = checkMarker(file);
    std::error_code unknown;
    // An error while looking for the marker counts as no marker.
    const bool checkEveryPage = std::filesystem::exists(marker, unknown);
    std::shared_ptr<Store> store(new Store(file));
    try {
        store->writer_ = openChecked(file, checkEveryPage);
    } catch (const StoreError& error) {
        if (!error.isCorruption())
            throw;
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        auto target = file;
        // Seconds since the epoch keep successive names apart: store.db is moved to
        // store.db.damaged- followed by that count.
        target += ".damaged-" + std::to_string(stamp);
        moveAside(file, target);
        store->recoveredFrom_ = target;
        // The old file has been moved, so the new one is made private again before SQLite creates
        // it.
        keepPrivate(file);
        store->writer_ = openChecked(file, false);
        store->salvaged_ = salvageMemberData(*store->writer_, target);
    }
    // Reached only when opening succeeded on either path, so a failed open keeps the marker and
    // the next start checks again.
    if (checkEveryPage) {
        std::error_code ignored;
        std::filesystem::remove(marker, ignored);
    }
    return store;
}

Database& Store::reader()
{
    if (!reader_)
        reader_ = std::make_unique<Database>(file_);
    return *reader_;
}

void Store::noteDamage(const StoreError& error)
{
    // exchange lets only the first corruption error of this Store write the marker and report;
    // later ones return at once.
    if (!error.isCorruption() || damageNoted_.exchange(true))
        return;
    (void)foundation::createPrivateFile(checkMarker(file_));
    report(std::string("the store reported damage (") + error.what() +
           "); it is checked and rebuilt at the next start");
}

void Store::addListener(std::function<void(StoreTopic)> listener)
{
    std::lock_guard lock(listenersMutex_);
    listeners_.push_back(std::move(listener));
}

void Store::notify(StoreTopic topic)
{
    std::vector<std::function<void(StoreTopic)>> listeners;
    {
        std::lock_guard lock(listenersMutex_);
        // Copied under the lock and called outside it, so a listener may itself add a listener
        // without deadlock.
        listeners = listeners_;
    }
    for (const auto& listener : listeners)
        listener(topic);
}

std::optional<std::string> Store::meta(const std::string& key)
{
    return read([&](Database& db) { return meta(db, key); });
}

std::optional<std::string> Store::meta(Database& db, const std::string& key)
{
    auto statement = db.prepare("SELECT value FROM meta WHERE key = ?1");
    statement.bind(1, key);
    if (!statement.step())
        return std::nullopt;
    return statement.text(0);
}

void Store::setMeta(Database& db, const std::string& key, const std::string& value)
{
    db.prepare("INSERT INTO meta (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value")
        .bind(1, key)
        .bind(2, value)
        .run();
}

} // namespace external
