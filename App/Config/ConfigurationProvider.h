#pragma once

#include "App/Config/Configuration.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace foundation {
class Bundle;
}

namespace app {

// Why a configuration resource cannot be used; what() is the message the program stops with.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConfigurationProvider {
public:
    // Stops the program when the resource is missing, not a dictionary, or lacks a text setting.
    explicit ConfigurationProvider(std::string_view file = "Configuration", std::string_view ofType = "plist",
                                   std::shared_ptr<const foundation::Bundle> inBundle = nullptr);

    // The process's provider over the main bundle, read on first use.
    static const ConfigurationProvider& shared();

    const Configuration& configuration() const { return configuration_; }

    // The reading itself, failing with ConfigurationError instead of stopping.
    static Configuration read(std::string_view file, std::string_view ofType, const foundation::Bundle& bundle);

private:
    Configuration configuration_;
};

} // namespace app
