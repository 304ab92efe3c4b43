/*
 * Holds fixed text tables loaded from JSON files and reads the current language from user defaults
 * on every call. setCurrentLanguage stores the choice, rolls it back when the file cannot be
 * written, and only then tells listeners. Listeners live in a separately owned Listeners record,
 * keyed by increasing ids. Each ChangeSubscription carries a closure that erases its id through a
 * weak pointer. currentLanguageStream wraps the same mechanism as an rx Observable.
 */
#include "Localize/Localize.h"

#include "Foundation/Bundle.h"
#include "Foundation/Data.h"
#include "Foundation/Detail/ProcessWide.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace localize {

namespace {

foundation::detail::ProcessWide<Localize>& installedShared()
{
    static foundation::detail::ProcessWide<Localize> localize;
    return localize;
}

} // namespace

ChangeSubscription& ChangeSubscription::operator=(ChangeSubscription&& other) noexcept
{
    // The self-check keeps a self-move from cancelling the listener it would keep; otherwise the
    // listener held so far is cancelled before the other's is taken over.
    if (this != &other) {
        reset();
        cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
}

void ChangeSubscription::reset()
{
    // cancel_ is cleared before the call, so a reentrant or second reset finds nothing and the
    // listener is ended at most once.
    if (auto cancel = std::exchange(cancel_, nullptr))
        cancel();
}

Localize::Localize(Tables tables, std::shared_ptr<foundation::UserDefaults> defaults, std::string defaultLanguage)
    : tables_(std::move(tables)), defaults_(std::move(defaults)), defaultLanguage_(std::move(defaultLanguage))
{
}

Localize::Localize(const std::filesystem::path& tableFolder, std::shared_ptr<foundation::UserDefaults> defaults,
                   std::string defaultLanguage)
    : Localize(loadTables(tableFolder), std::move(defaults), std::move(defaultLanguage))
{
}

std::shared_ptr<Localize> Localize::shared()
{
    return installedShared().getOrMake([] {
        const auto folder = foundation::Bundle::main()->resourcePath() / "Localization";
        return std::make_shared<Localize>(folder, foundation::UserDefaults::standard());
    });
}

void Localize::setShared(std::shared_ptr<Localize> localize)
{
    installedShared().exchange(std::move(localize));
}

std::optional<Table> Localize::parseTable(std::string_view json)
{
    const auto parsed = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    Table table;
    for (const auto& [key, value] : parsed.items()) {
        // One non-string value rejects the whole file: {"home": {"title": "x"}} gives no table.
        if (!value.is_string())
            return std::nullopt;
        table.emplace(key, value.get<std::string>());
    }
    return table;
}

Tables Localize::loadTables(const std::filesystem::path& folder)
{
    Tables tables;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto& path = entry.path();
        // Only ".json" files count: "notes.txt" is skipped silently, and "en.json" becomes
        // language "en" below.
        if (path.extension() != ".json" || !entry.is_regular_file(error))
            continue;
        const auto bytes = foundation::Data::contentsOfFile(path);
        auto table = bytes ? parseTable(bytes->asStringView()) : std::nullopt;
        if (!table) {
            std::cerr << "Localize: " << path << " is not a table of texts; left out\n";
            continue;
        }
        tables.emplace(path.stem().string(), std::move(*table));
    }
    // A missing or unreadable folder ends the loop at once with an empty result and is reported
    // here.
    if (error)
        std::cerr << "Localize: cannot read " << folder << ": " << error.message() << '\n';
    return tables;
}

std::string Localize::localized(std::string_view key) const
{
    return localized(key, currentLanguage());
}

std::string Localize::localized(std::string_view key, std::string_view language) const
{
    const auto table = tables_.find(language);
    if (table == tables_.end())
        return std::string(key);
    const auto text = table->second.find(key);
    return text == table->second.end() ? std::string(key) : text->second;
}

std::vector<std::string> Localize::availableLanguages() const
{
    std::vector<std::string> languages;
    for (const auto& [language, table] : tables_)
        languages.push_back(language);
    return languages;
}

std::string Localize::currentLanguage() const
{
    // A stored empty string or a non-string value counts as no choice.
    if (auto stored = defaults_->string(currentLanguageKey); stored && !stored->empty())
        return *stored;
    return defaultLanguage_;
}

bool Localize::setCurrentLanguage(const std::string& language)
{
    const auto previous = defaults_->object(currentLanguageKey);
    // set already writes the file, but it does not report a failed write; synchronize then tells
    // whether the file is up to date.
    defaults_->set(currentLanguageKey, language);
    if (!defaults_->synchronize()) {
        // Shown only if kept: put back what the file holds, so no later write keeps it either.
        if (previous)
            defaults_->set(currentLanguageKey, *previous);
        else
            defaults_->removeObject(currentLanguageKey);
        return false;
    }
    notify(language);
    return true;
}

void Localize::resetCurrentLanguage()
{
    defaults_->removeObject(currentLanguageKey);
    // Listeners hear the default language even when the removal could not be written.
    notify(defaultLanguage_);
}

ChangeSubscription Localize::onLanguageChange(LanguageListener listener) const
{
    std::uint64_t id = 0;
    {
        std::lock_guard lock(listeners_->mutex);
        // Ids only grow, so each subscription erases its own entry and no other, even after
        // earlier ones ended.
        id = listeners_->nextId++;
        listeners_->byId.emplace(id, std::make_shared<const LanguageListener>(std::move(listener)));
    }
    // The closure holds the Listeners record weakly: cancelling after it is gone does nothing.
    return ChangeSubscription([weak = std::weak_ptr<Listeners>(listeners_), id] {
        if (const auto listeners = weak.lock()) {
            std::lock_guard lock(listeners->mutex);
            listeners->byId.erase(id);
        }
    });
}

rx::Observable<std::string> Localize::currentLanguageStream() const
{
    return rx::Observable<std::string>::create([weak = weak_from_this()](rx::AnyObserver<std::string> observer) {
        const auto self = weak.lock();
        if (!self) {
            observer.onCompleted();
            return rx::Disposable::empty();
        }
        // Listen first, so that no change between reading and listening is lost.
        auto subscription = std::make_shared<ChangeSubscription>(
            self->onLanguageChange([observer](const std::string& language) {
                observer.onNext(language);
            }));
        observer.onNext(self->currentLanguage());
        return rx::Disposable::create([subscription] { subscription->reset(); });
    });
}

void Localize::notify(const std::string& language)
{
    // Listeners run outside the lock, so that they may subscribe or unsubscribe; one that was
    // unsubscribed meanwhile (perhaps by an earlier listener) is skipped.
    std::vector<std::uint64_t> ids;
    {
        std::lock_guard lock(listeners_->mutex);
        // The map is ordered by id, so listeners run in the order they subscribed. One added
        // during this notification is not in the snapshot and waits for the next change.
        for (const auto& [id, listener] : listeners_->byId)
            ids.push_back(id);
    }
    for (const auto id : ids) {
        std::shared_ptr<const LanguageListener> listener;
        {
            std::lock_guard lock(listeners_->mutex);
            const auto found = listeners_->byId.find(id);
            if (found == listeners_->byId.end())
                continue;
            // Copying the shared_ptr keeps the listener alive for its call, even if it is
            // unsubscribed meanwhile.
            listener = found->second;
        }
        (*listener)(language);
    }
}

} // namespace localize
