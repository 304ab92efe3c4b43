#pragma once

#include <string>

namespace domain {

// A terminal of an airport, identified by its own code.
class Terminal {
public:
    Terminal(std::string code, std::string name, std::string airportCode);

    const std::string& code() const { return code_; }
    const std::string& name() const { return name_; }
    const std::string& airportCode() const { return airportCode_; }

    friend bool operator==(const Terminal& a, const Terminal& b);

private:
    std::string code_;
    std::string name_;
    std::string airportCode_;
};

}  // namespace domain
