/*
 * Looks up the key's localized format and fills its single argument with the count, e.g. 3 becomes
 * "3".
 */
#include "App/Shared/Extensions/CountedTitle.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/Text.h"

namespace app {

std::string countedTitle(const std::string& key, std::size_t count)
{
    return formatted(localized(key), {std::to_string(count)});
}

}  // namespace app
