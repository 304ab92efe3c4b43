#pragma once

#include "External/Store/Database.h"
#include "External/Store/Salvage.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace external {

// What a write changed, so that the streams over it can deliver again.
enum class StoreTopic { referenceData, member, allocation, visits, offerCodes, offerTokens, faqs };

// The one database of the library. Two connections: the reader serves the screens while the
// writer imports, and the write-ahead log lets the reader see the data from before the import
// until it commits, never half of it.
class Store {
public:
    // Opens or creates the store at `file`. A file that is damaged or not a database is moved
    // aside (see recoveredFrom()) and a new, empty store is made in its place.
    // Damage inside the data pages shows only when they are read; the first such error marks the
    // store, and the next opening checks every page and rebuilds it if the check fails, keeping
    // what can be kept of the member's data (see salvaged()). The folder is made 0700 and the
    // store's files 0600.
    static std::shared_ptr<Store> open(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged store found at opening was moved to.
    const std::optional<std::filesystem::path>& recoveredFrom() const { return recoveredFrom_; }
    // What was carried over from it.
    const Salvage& salvaged() const { return salvaged_; }

    template <typename F>
    auto read(F&& work)
    {
        std::lock_guard lock(readerMutex_);
        try {
            return work(reader());
        } catch (const StoreError& error) {
            noteDamage(error);
            throw;
        }
    }

    template <typename F>
    auto write(F&& work)
    {
        std::lock_guard lock(writerMutex_);
        try {
            return work(*writer_);
        } catch (const StoreError& error) {
            noteDamage(error);
            throw;
        }
    }

    // `listener` is called after every committed write that changed a topic, on the writing thread.
    void addListener(std::function<void(StoreTopic)> listener);
    void notify(StoreTopic topic);

    // A value kept in the meta table; absent when never set.
    std::optional<std::string> meta(const std::string& key);
    static std::optional<std::string> meta(Database& db, const std::string& key);
    static void setMeta(Database& db, const std::string& key, const std::string& value);

private:
    explicit Store(std::filesystem::path file);

    // Marks the store for a full check at the next opening when `error` is a damaged page.
    void noteDamage(const StoreError& error);
    // The reading connection, opened at the first read (under readerMutex_): opening one reads
    // the whole schema, and a launch reads nothing before its first frame.
    Database& reader();

    std::filesystem::path file_;
    std::optional<std::filesystem::path> recoveredFrom_;
    Salvage salvaged_;
    std::atomic<bool> damageNoted_ = false;
    std::mutex writerMutex_;
    std::mutex readerMutex_;
    std::unique_ptr<Database> writer_;
    std::unique_ptr<Database> reader_;
    std::mutex listenersMutex_;
    std::vector<std::function<void(StoreTopic)>> listeners_;
};

} // namespace external
