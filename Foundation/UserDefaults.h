#pragma once

#include "Foundation/Data.h"
#include "Foundation/Date.h"
#include "Foundation/PropertyList.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// A small persistent key-value store: one binary property-list file (so dates keep their
// fractions of a second), rewritten whole and atomically on every change, so that a crash
// leaves either the old or the new file, never a torn one.
class UserDefaults {
public:
    // Loads `file` if it exists. A file that cannot be read as a dictionary is moved aside to
    // "<file>.corrupt" and the store starts empty.
    explicit UserDefaults(std::filesystem::path file);

    // The store of the user's config directory ($XDG_CONFIG_HOME, else ~/.config), unless
    // another was installed with setStandard.
    static std::shared_ptr<UserDefaults> standard();
    static void setStandard(std::shared_ptr<UserDefaults> defaults);
    static std::filesystem::path standardPath();

    const std::filesystem::path& path() const { return file_; }
    // Whether the file existed at start but could not be read (it was moved aside): the store
    // started empty although values had been stored.
    bool wasUnreadable() const { return wasUnreadable_; }

    std::optional<PropertyList> object(std::string_view key) const;
    // False, 0 or 0.0 when the key is absent or holds another kind of value (a number and a
    // Boolean convert into each other).
    bool boolValue(std::string_view key) const;
    std::int64_t integer(std::string_view key) const;
    double doubleValue(std::string_view key) const;
    // No value when absent or of another kind.
    std::optional<std::string> string(std::string_view key) const;
    std::optional<std::vector<std::string>> stringArray(std::string_view key) const;
    std::optional<Data> data(std::string_view key) const;
    std::optional<Date> date(std::string_view key) const;

    // Stores and writes the file. A failed write keeps the value in memory; synchronize() retries.
    // Throws std::out_of_range for a date, std::invalid_argument for a key or text, the file cannot
    // hold (see PropertyList).
    void set(std::string_view key, PropertyList value);
    void removeObject(std::string_view key);
    // Writes what has not reached the file yet; true when the file is up to date.
    bool synchronize();

private:
    bool writeLocked();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    PropertyList::Dictionary values_;
    bool dirty_ = false;
    bool wasUnreadable_ = false;
};

} // namespace foundation
