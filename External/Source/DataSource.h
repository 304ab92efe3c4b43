#pragma once

#include "External/Source/Json.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace external {

// A folder of JSON documents standing for the remote service (format in External/README.md).
class DataSource {
public:
    explicit DataSource(std::filesystem::path root);

    // The folder named by `apiHost`: a file: address or a path. Any other scheme, or an empty
    // text, throws std::invalid_argument naming what was given.
    static std::filesystem::path locate(std::string_view apiHost);

    const std::filesystem::path& root() const { return root_; }

    // The parsed document `name` ("lounges", "faq/en"). Throws DataSourceError: unavailable when
    // the folder or file cannot be read, malformed when it is not JSON.
    nlohmann::json document(std::string_view name) const;
    // The document `name` as it is stored, unparsed; unavailable as above.
    std::string text(std::string_view name) const;

    // The bytes of the picture at `address`, a path relative to the picture folder. Addresses
    // with a scheme, absolute paths, ".." steps and links that lead out of the folder are refused
    // with std::invalid_argument; a missing file is a DataSourceError.
    std::vector<char> picture(std::string_view address) const;

private:
    std::filesystem::path root_;
};

} // namespace external
