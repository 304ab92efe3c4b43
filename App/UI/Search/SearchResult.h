#pragma once

#include <string>

namespace app {

// One row of the airport search: the airport's code, its name, and its city and country.
struct SearchResult {
    std::string identifier;
    std::string title;
    std::string subtitle;

    friend bool operator==(const SearchResult&, const SearchResult&) = default;
};

}  // namespace app
