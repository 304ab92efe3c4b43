#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace foundation {

class Locale {
public:
    // The user's languages, most preferred first, as BCP 47 tags ("en-GB", "fr"): the entries of
    // LANGUAGE, then the locale of LC_ALL, LC_MESSAGES or LANG (the first one set). The "C" and
    // "POSIX" locales name no language; LANGUAGE is ignored under them, as gettext does.
    static std::vector<std::string> preferredLanguages();
    // The same over another environment, for tests.
    static std::vector<std::string> preferredLanguages(
        const std::function<std::optional<std::string>(const char* name)>& environment);

    // "en_GB.UTF-8@euro" -> "en-GB"; no value for "C", "POSIX" or an empty text.
    static std::optional<std::string> languageTag(const std::string& posixLocale);
};

} // namespace foundation
