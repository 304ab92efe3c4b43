#include "Foundation/Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace foundation {

std::optional<std::string> Locale::languageTag(const std::string& posixLocale)
{
    std::string name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return std::nullopt;
    std::replace(name.begin(), name.end(), '_', '-');
    const bool wellFormed = std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
    });
    if (!wellFormed || name.front() == '-')
        return std::nullopt;
    return name;
}

std::vector<std::string> Locale::preferredLanguages(
    const std::function<std::optional<std::string>(const char* name)>& environment)
{
    std::optional<std::string> locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = environment(name); value && !value->empty()) {
            locale = std::move(value);
            break;
        }
    }
    const auto localeTag = locale ? languageTag(*locale) : std::nullopt;

    std::vector<std::string> languages;
    const auto add = [&](const std::optional<std::string>& tag) {
        if (tag && std::find(languages.begin(), languages.end(), *tag) == languages.end())
            languages.push_back(*tag);
    };
    if (localeTag) {
        if (const auto list = environment("LANGUAGE")) {
            std::istringstream entries(*list);
            for (std::string entry; std::getline(entries, entry, ':');)
                add(languageTag(entry));
        }
    }
    add(localeTag);
    return languages;
}

std::vector<std::string> Locale::preferredLanguages()
{
    return preferredLanguages([](const char* name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name))
            return std::string(value);
        return std::nullopt;
    });
}

} // namespace foundation
