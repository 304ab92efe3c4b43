#pragma once

#include <string>

namespace app {

// The nine settings of the "Configuration" resource. Nothing is checked: an empty text stays empty.
struct Configuration {
    std::string apiHost;
    std::string baseURL;
    std::string registrationURL;
    std::string newRelicAPIKey;
    std::string encodingWheel;
    std::string checksumWheel;
    std::string topFAQID;
    std::string apiAuthorisationKey;
    std::string analyticsPlistName;

    friend bool operator==(const Configuration&, const Configuration&) = default;
};

} // namespace app
