#pragma once

#include "External/Store/Database.h"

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
    static std::shared_ptr<Store> open(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged store found at opening was moved to.
    const std::optional<std::filesystem::path>& recoveredFrom() const { return recoveredFrom_; }

    template <typename F>
    auto read(F&& work)
    {
        std::lock_guard lock(readerMutex_);
        return work(*reader_);
    }

    template <typename F>
    auto write(F&& work)
    {
        std::lock_guard lock(writerMutex_);
        return work(*writer_);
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

    std::filesystem::path file_;
    std::optional<std::filesystem::path> recoveredFrom_;
    std::mutex writerMutex_;
    std::mutex readerMutex_;
    std::unique_ptr<Database> writer_;
    std::unique_ptr<Database> reader_;
    std::mutex listenersMutex_;
    std::vector<std::function<void(StoreTopic)>> listeners_;
};

} // namespace external
