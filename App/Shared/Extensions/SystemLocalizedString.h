#pragma once

#include "Localize/Localize.h"

#include <string>
#include <vector>

namespace app {

// The text of `key` in the system's preferred languages, not in the language chosen in the
// app: from the table of the first preferred language (or its base language) that the app has,
// else of the default language; the key itself when that table lacks it.
std::string systemLocalizedString(const std::string& key, const std::vector<std::string>& preferredLanguages,
                                  const localize::Localize& tables);
// Over foundation::Locale::preferredLanguages() and localize::Localize::shared().
std::string systemLocalizedString(const std::string& key);

}  // namespace app
