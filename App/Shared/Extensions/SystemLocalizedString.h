#pragma once

#include <string>
#include <vector>

namespace app {

// The text of `key` from the app's string tables in the system's preferred languages, not in
// the language chosen in the app: the table of the first preferred language (or its base
// language) that the app has, else English; the key itself when that table lacks it.
std::string systemLocalizedString(const std::string& key, const std::vector<std::string>& preferredLanguages);
std::string systemLocalizedString(const std::string& key);

}  // namespace app
