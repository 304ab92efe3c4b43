#include "External/Store/Store.h"

#include "External/Store/Schema.h"

#include <chrono>
#include <system_error>

namespace external {

namespace {

std::unique_ptr<Database> openChecked(const std::filesystem::path& file)
{
    auto db = std::make_unique<Database>(file);
    migrate(*db);
    // Touch every page of the schema so that a damaged header or catalogue shows now.
    db->exec("SELECT count(*) FROM sqlite_master");
    return db;
}

void moveAside(const std::filesystem::path& file, const std::filesystem::path& target)
{
    std::error_code ignored;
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
        std::filesystem::create_directories(file.parent_path());
    std::shared_ptr<Store> store(new Store(file));
    try {
        store->writer_ = openChecked(file);
    } catch (const StoreError& error) {
        if (!error.isCorruption())
            throw;
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        auto target = file;
        target += ".damaged-" + std::to_string(stamp);
        moveAside(file, target);
        store->recoveredFrom_ = target;
        store->writer_ = openChecked(file);
    }
    store->reader_ = std::make_unique<Database>(file);
    return store;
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
