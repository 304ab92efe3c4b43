#pragma once

#include <map>
#include <string>

namespace app {

// Every parameter value the app reports is a text.
using AnalyticsParams = std::map<std::string, std::string>;

// An event as it is reported: a name and its parameters.
class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;
    virtual std::string name() const = 0;
    virtual AnalyticsParams params() const = 0;
};

} // namespace app
