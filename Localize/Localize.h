#pragma once

#include "Foundation/UserDefaults.h"
#include "Rx/Observable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace localize {

// Key to text, for one language.
using Table = std::map<std::string, std::string, std::less<>>;
// Language code ("en", "fr") to its table.
using Tables = std::map<std::string, Table, std::less<>>;

using LanguageListener = std::function<void(const std::string& language)>;

// Ends a change listener when destroyed (or when reset() is called).
class ChangeSubscription {
public:
    ChangeSubscription() = default;
    explicit ChangeSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ChangeSubscription(ChangeSubscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    ChangeSubscription& operator=(ChangeSubscription&& other) noexcept;
    ChangeSubscription(const ChangeSubscription&) = delete;
    ChangeSubscription& operator=(const ChangeSubscription&) = delete;
    ~ChangeSubscription() { reset(); }

    void reset();

private:
    std::function<void()> cancel_;
};

// The app's text tables and its current language.
//
// The current language is kept in user defaults, so it survives a restart; until one is set it
// is the default language. Lookups use the current language's table and give back the key
// itself when the table or the key is missing.
class Localize : public std::enable_shared_from_this<Localize> {
public:
    static constexpr std::string_view currentLanguageKey = "localize.currentLanguage";

    Localize(Tables tables, std::shared_ptr<foundation::UserDefaults> defaults, std::string defaultLanguage = "en");
    // Tables from the "<code>.json" files of `tableFolder`.
    Localize(const std::filesystem::path& tableFolder, std::shared_ptr<foundation::UserDefaults> defaults,
             std::string defaultLanguage = "en");

    // The process-wide helper: the tables in the main bundle's "Localization" folder and the
    // standard user defaults, unless another was installed with setShared.
    static std::shared_ptr<Localize> shared();
    static void setShared(std::shared_ptr<Localize> localize);

    // One JSON object of text values; no value for anything else.
    static std::optional<Table> parseTable(std::string_view json);
    // Every "<code>.json" of `folder` that parses; the others are reported on stderr and left out.
    static Tables loadTables(const std::filesystem::path& folder);

    std::string localized(std::string_view key) const;
    std::string localized(std::string_view key, std::string_view language) const;

    // The languages that have a table, in code order.
    std::vector<std::string> availableLanguages() const;
    const std::string& defaultLanguage() const { return defaultLanguage_; }
    std::string currentLanguage() const;
    // Makes `language` current, stores it and tells every listener, even when it was current
    // already. False when it cannot be stored (a full disk): the current language stays as it
    // was, in memory as in the file, and nobody is told.
    bool setCurrentLanguage(const std::string& language);
    // Forgets the stored choice, so the default language is current again, and tells listeners.
    void resetCurrentLanguage();

    // `listener` gets the new current language after every setCurrentLanguage/reset, on the
    // thread that made the change, until the subscription ends.
    [[nodiscard]] ChangeSubscription onLanguageChange(LanguageListener listener) const;

    // The current language at subscription, then every change as onLanguageChange reports it.
    // Holds the helper weakly: subscribing after it is gone (or to one not owned by a
    // shared_ptr) completes at once.
    rx::Observable<std::string> currentLanguageStream() const;

private:
    void notify(const std::string& language);

    const Tables tables_;
    const std::shared_ptr<foundation::UserDefaults> defaults_;
    const std::string defaultLanguage_;

    struct Listeners {
        std::mutex mutex;
        std::uint64_t nextId = 0;
        std::map<std::uint64_t, std::shared_ptr<const LanguageListener>> byId;
    };
    // Shared with subscriptions, which may outlive the helper.
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

} // namespace localize
