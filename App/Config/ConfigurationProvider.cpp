/*
 * Reads the configuration property list from a bundle into a Configuration and keeps it for the
 * process. read() finds the resource, parses it as a dictionary and copies the nine keys through
 * member pointers, throwing ConfigurationError at the first failure. The constructor turns that
 * error into fatalError, so a provider that exists holds every key. shared() builds one provider
 * over the main bundle when it is first called.
 */
#include "App/Config/ConfigurationProvider.h"

#include "App/Config/FatalError.h"

#include "Foundation/Bundle.h"
#include "Foundation/PropertyList.h"

#include <array>
#include <utility>

namespace app {

namespace {

// One message covers a resource that is absent and one that does not parse as a dictionary.
constexpr const char* missingResource = "Build Error: Configuration .plist is missing.";
// One message for every key, whether it is absent or holds something other than text.
constexpr const char* missingKey = "Build Error: A required key in the configuration .plist is missing.";

// The order in which the keys are checked, which decides the first one reported.
constexpr std::array<std::pair<std::string_view, std::string Configuration::*>, 9> keys = {{
    {"apiHost", &Configuration::apiHost},
    {"registrationURL", &Configuration::registrationURL},
    {"baseURL", &Configuration::baseURL},
    {"newRelicAPIKey", &Configuration::newRelicAPIKey},
    {"encodingWheel", &Configuration::encodingWheel},
    {"checksumWheel", &Configuration::checksumWheel},
    {"topFAQID", &Configuration::topFAQID},
    {"apiAuthorisationKey", &Configuration::apiAuthorisationKey},
    {"analyticsPlistName", &Configuration::analyticsPlistName},
}};

} // namespace

Configuration ConfigurationProvider::read(std::string_view file, std::string_view ofType,
                                          const foundation::Bundle& bundle)
{
    const auto path = bundle.pathForResource(file, ofType);
    if (!path) {
        throw ConfigurationError(missingResource);
    }
    const auto dictionary = foundation::PropertyList::readDictionary(*path);
    if (!dictionary) {
        throw ConfigurationError(missingResource);
    }
    Configuration configuration;
    for (const auto& [key, field] : keys) {
        const auto found = dictionary->find(key);
        // A key that exists but holds a value that is not text is treated as missing.
        const std::string* text = found == dictionary->end() ? nullptr : found->second.get<std::string>();
        if (text == nullptr) {
            throw ConfigurationError(missingKey);
        }
        // Writes through the member pointer, e.g. the "apiHost" entry fills configuration.apiHost;
        // an empty text is accepted as it is.
        configuration.*field = *text;
    }
    return configuration;
}

ConfigurationProvider::ConfigurationProvider(std::string_view file, std::string_view ofType,
                                             std::shared_ptr<const foundation::Bundle> inBundle)
{
    // With no bundle given, the main bundle is used.
    const auto bundle = inBundle ? std::move(inBundle) : foundation::Bundle::main();
    try {
        configuration_ = read(file, ofType, *bundle);
    } catch (const ConfigurationError& error) {
        // Only ConfigurationError is turned into a stop; any other exception from read leaves the
        // constructor.
        fatalError(error.what());
    }
}

const ConfigurationProvider& ConfigurationProvider::shared()
{
    // Never destroyed; the first use reads the resource, under the guard of a function-local static.
    static const auto* const provider = new ConfigurationProvider();
    return *provider;
}

} // namespace app
