/*
 * Keeps a dictionary of property-list values in memory and mirrors it to one file. The constructor
 * tightens permissions, loads the dictionary and moves an unreadable file aside. Each getter
 * copies one value out under mutex_ and converts it leniently. set and removeObject change
 * values_, set dirty_ and call writeLocked, which rewrites the whole file and clears dirty_ only
 * on success, so synchronize can retry. standard() gives one process-wide store at standardPath
 * unless setStandard installed another.
 */
#include "Foundation/UserDefaults.h"
#include "Foundation/Detail/ProcessWide.h"
#include "Foundation/PrivateFiles.h"

#include <cstdlib>
#include <iostream>
#include <pwd.h>
#include <unistd.h>

namespace foundation {

namespace {

constexpr const char* applicationDirectory = "veltora";
constexpr const char* fileName = "UserDefaults.plist";

detail::ProcessWide<UserDefaults>& installedStandard()
{
    static detail::ProcessWide<UserDefaults> defaults;
    return defaults;
}

// Tried in order: a non-empty HOME, then the password entry of the real user, then the system temp
// directory, so some path always comes back.
std::filesystem::path homeDirectory()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

// Earlier versions made the folder and the file with the umask's modes: they are the user's
// alone from the start, not only from the next write.
void keepPrivate(const std::filesystem::path& file)
{
    const auto folder = file.parent_path();
    std::error_code absent, error;
    // Only an existing folder is tightened here; a missing one is left for writeLocked to create.
    // The is_directory error is dropped, so an unreadable folder is treated like a missing one.
    if (!folder.empty() && std::filesystem::is_directory(folder, absent))
        error = createPrivateDirectories(folder);
    if (!error)
        error = restrictToOwner(file);
    if (error)
        std::cerr << "UserDefaults: cannot keep " << file << " private: " << error.message() << '\n';
}

} // namespace

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file))
{
    keepPrivate(file_);
    auto loaded = PropertyList::readDictionary(file_);
    if (loaded) {
        values_ = std::move(loaded).value();
        return;
    }
    // A missing file is a first start: the store stays empty and wasUnreadable_ stays false.
    if (loaded.error().code() == PropertyListError::Code::fileNotFound)
        return;
    wasUnreadable_ = true;
    // Keep the unreadable file for inspection instead of overwriting it on the next change.
    std::error_code ignored;
    // A failed rename is ignored; the file then stays where it is until the next successful write
    // replaces it.
    std::filesystem::rename(file_, file_.string() + ".corrupt", ignored);
    std::cerr << "UserDefaults: " << loaded.error().what() << "; starting empty\n";
}

std::filesystem::path UserDefaults::standardPath()
{
    std::filesystem::path config;
    // Only an absolute XDG_CONFIG_HOME counts: "/cfg" gives /cfg/veltora/UserDefaults.plist, while
    // "cfg" or an empty value falls back to ~/.config/veltora/UserDefaults.plist.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        config = xdg;
    else
        config = homeDirectory() / ".config";
    return config / applicationDirectory / fileName;
}

std::shared_ptr<UserDefaults> UserDefaults::standard()
{
    return installedStandard().getOrMake([] { return std::make_shared<UserDefaults>(standardPath()); });
}

void UserDefaults::setStandard(std::shared_ptr<UserDefaults> defaults)
{
    installedStandard().exchange(std::move(defaults));
}

std::optional<PropertyList> UserDefaults::object(std::string_view key) const
{
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    // A copy is returned, so no caller holds a reference into values_ once the lock is released.
    return found->second;
}

bool UserDefaults::boolValue(std::string_view key) const
{
    const auto value = object(key);
    if (!value)
        return false;
    // A number is true when non-zero: 2 and 0.5 give true, 0 and 0.0 give false; strings, data and
    // other kinds give false.
    if (const auto* flag = value->get<bool>())
        return *flag;
    if (const auto* number = value->get<std::int64_t>())
        return *number != 0;
    if (const auto* real = value->get<double>())
        return *real != 0;
    return false;
}

std::int64_t UserDefaults::integer(std::string_view key) const
{
    const auto value = object(key);
    if (!value)
        return 0;
    if (const auto* number = value->get<std::int64_t>())
        return *number;
    if (const auto* flag = value->get<bool>())
        return *flag ? 1 : 0;
    // The bounds lie just inside the int64 range, so the cast is defined. The value is truncated
    // toward zero (2.9 gives 2, -2.9 gives -2), and NaN or a larger magnitude gives 0.
    if (const auto* real = value->get<double>(); real && *real > -9.2e18 && *real < 9.2e18)
        return static_cast<std::int64_t>(*real);
    return 0;
}

double UserDefaults::doubleValue(std::string_view key) const
{
    const auto value = object(key);
    if (!value)
        return 0;
    if (const auto* real = value->get<double>())
        return *real;
    if (const auto* number = value->get<std::int64_t>())
        return static_cast<double>(*number);
    if (const auto* flag = value->get<bool>())
        return *flag ? 1 : 0;
    return 0;
}

std::optional<std::string> UserDefaults::string(std::string_view key) const
{
    const auto value = object(key);
    if (const auto* text = value ? value->get<std::string>() : nullptr)
        return *text;
    return std::nullopt;
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(std::string_view key) const
{
    const auto value = object(key);
    const auto* array = value ? value->get<PropertyList::Array>() : nullptr;
    if (!array)
        return std::nullopt;
    std::vector<std::string> texts;
    // All or nothing: one non-string item gives no value for the whole array, while an empty array
    // gives an empty vector.
    for (const auto& item : *array) {
        const auto* text = item.get<std::string>();
        if (!text)
            return std::nullopt;
        texts.push_back(*text);
    }
    return texts;
}

std::optional<Data> UserDefaults::data(std::string_view key) const
{
    const auto value = object(key);
    if (const auto* bytes = value ? value->get<Data>() : nullptr)
        return *bytes;
    return std::nullopt;
}

std::optional<Date> UserDefaults::date(std::string_view key) const
{
    const auto value = object(key);
    if (const auto* date = value ? value->get<Date>() : nullptr)
        return *date;
    return std::nullopt;
}

void UserDefaults::set(std::string_view key, PropertyList value)
{
    // Refuse a key or value the file cannot hold here, so it cannot spoil or block every later write.
    (void)PropertyList(PropertyList::Dictionary{{std::string(key), value}}).binaryData();
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), std::move(value));
    dirty_ = true;
    // The write's result is dropped: on failure dirty_ stays true and the value lives only in
    // memory until a later write succeeds.
    writeLocked();
}

void UserDefaults::removeObject(std::string_view key)
{
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    // Removing an absent key neither sets dirty_ nor touches the file.
    if (found == values_.end())
        return;
    values_.erase(found);
    dirty_ = true;
    writeLocked();
}

bool UserDefaults::synchronize()
{
    std::lock_guard lock(mutex_);
    return writeLocked();
}

bool UserDefaults::writeLocked()
{
    // Must be called with mutex_ held. With nothing pending it reports success without touching
    // the disk.
    if (!dirty_)
        return true;
    // Another user must not be able to swap the file, so its folder is the user's alone.
    auto error = createPrivateDirectories(file_.parent_path());
    if (!error)
        error = PropertyList(values_).binaryData().writeAtomically(file_);
    if (error) {
        std::cerr << "UserDefaults: cannot write " << file_ << ": " << error.message() << '\n';
        return false;
    }
    // Cleared only after the file was written, so a failed write is retried by the next set,
    // removeObject or synchronize.
    dirty_ = false;
    return true;
}

} // namespace foundation
