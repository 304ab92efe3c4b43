#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace app::testing {

// The demo members and their passwords, as the data set's README lists them, in its order:
// rows of the form | `user name` | `password` | what it shows |.
inline std::vector<std::pair<std::string, std::string>> demoMembers(const std::filesystem::path& readme)
{
    std::ifstream file(readme);
    std::vector<std::pair<std::string, std::string>> members;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("| `demo.", 0) != 0)
            continue;
        const auto nameEnd = line.find('`', 3);
        const auto passwordStart = line.find('`', nameEnd + 1) + 1;
        const auto passwordEnd = line.find('`', passwordStart);
        if (nameEnd == std::string::npos || passwordEnd == std::string::npos)
            continue;
        members.emplace_back(line.substr(3, nameEnd - 3), line.substr(passwordStart, passwordEnd - passwordStart));
    }
    return members;
}

}  // namespace app::testing
