/*
 * Picks the table for a key from a list of language tags, in the caller's order: each tag is tried
 * whole, then by its part before the first dash, and the default language comes last. The second
 * overload passes in the system's list and the shared tables.
 */
#include "App/Shared/Extensions/SystemLocalizedString.h"

#include "Foundation/Locale.h"

#include <algorithm>

namespace app {

std::string systemLocalizedString(const std::string& key, const std::vector<std::string>& preferredLanguages,
                                  const localize::Localize& tables)
{
    const std::vector<std::string> available = tables.availableLanguages();
    const auto has = [&](const std::string& language) {
        return std::find(available.begin(), available.end(), language) != available.end();
    };
    for (const std::string& tag : preferredLanguages) {
        if (has(tag))
            return tables.localized(key, tag);
        // For "pt-BR" when only "pt" is available, the text comes from "pt". For "zh-Hant-TW" the
        // cut is "zh", never "zh-Hant".
        if (const auto dash = tag.find('-'); dash != std::string::npos && has(tag.substr(0, dash)))
            return tables.localized(key, tag.substr(0, dash));
    }
    // Also reached when the preferred list is empty.
    return tables.localized(key, tables.defaultLanguage());
}

std::string systemLocalizedString(const std::string& key)
{
    return systemLocalizedString(key, foundation::Locale::preferredLanguages(), *localize::Localize::shared());
}

}  // namespace app
