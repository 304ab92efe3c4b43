#include "App/Shared/Extensions/SystemLocalizedString.h"

#include "Foundation/Locale.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>

namespace app {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// The compiled-in table of `language`; empty when there is none or it is not a JSON object.
const Table& table(const std::string& language)
{
    static std::mutex mutex;
    static std::map<std::string, Table> tables;
    std::lock_guard lock(mutex);
    if (auto it = tables.find(language); it != tables.end())
        return it->second;
    Table entries;
    QFile file(QStringLiteral(":/localization/%1.json").arg(QString::fromStdString(language)));
    if (language.find_first_of("/.") == std::string::npos && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (json.is_object()) {
            for (const auto& [key, value] : json.items()) {
                if (value.is_string())
                    entries.emplace(key, value.get<std::string>());
            }
        }
    }
    return tables.emplace(language, std::move(entries)).first->second;
}


}  // namespace

std::string systemLocalizedString(const std::string& key, const std::vector<std::string>& preferredLanguages)
{
    std::vector<std::string> candidates;
    for (const std::string& tag : preferredLanguages) {
        candidates.push_back(tag);
        if (const auto dash = tag.find('-'); dash != std::string::npos)
            candidates.push_back(tag.substr(0, dash));
    }
    candidates.push_back("en");
    for (const std::string& language : candidates) {
        const Table& entries = table(language);
        if (entries.empty())
            continue;
        // The first language the app has a table for decides; a key it lacks reads as itself.
        const auto it = entries.find(key);
        return it != entries.end() ? it->second : key;
    }
    return key;
}

std::string systemLocalizedString(const std::string& key)
{
    return systemLocalizedString(key, foundation::Locale::preferredLanguages());
}

}  // namespace app
