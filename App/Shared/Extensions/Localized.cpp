/*
 * Thin wrappers over the shared localization helper: a plain lookup, a stream that looks the key
 * up again whenever the language stream emits, and driver forms that recover from a failure with
 * an empty text. The upper-case pair maps each text through the plain uppercased function.
 */
#include "App/Shared/Extensions/Localized.h"

#include "App/Shared/Extensions/Text.h"

#include "Localize/Localize.h"
#include "Rx/Operators/CatchError.h"

namespace app {

std::string localized(const std::string& key) { return localize::Localize::shared()->localized(key); }

rx::Observable<std::string> localizedStream(const std::string& key)
{
    // The key is copied into the lambda, and the emitted language value itself is ignored.
    return localize::Localize::shared()->currentLanguageStream().map(
        [key](const std::string&) { return localized(key); });
}

rx::Driver<std::string> localizedDriver(const std::string& key)
{
    return localizedStream(key).asDriverOnErrorJustReturn(std::string());
}

rx::Observable<std::string> uppercased(const rx::Observable<std::string>& source)
{
    return source.map([](const std::string& text) { return uppercased(text); });
}

rx::Driver<std::string> uppercasedDriver(const rx::Observable<std::string>& source)
{
    return uppercased(source).asDriverOnErrorJustReturn(std::string());
}

}  // namespace app
