#pragma once

#include "External/Source/Json.h"

#include <cstddef>
#include <cstdint>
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
    // the folder or file cannot be read, is not a regular file or leads out of the folder through
    // a link; malformed when it is not JSON.
    nlohmann::json document(std::string_view name) const;
    // The document `name` as it is stored, unparsed; unavailable as above.
    std::string text(std::string_view name) const;

    // Which file holds document `name` and when it last changed, told without reading it: any
    // write sets the change time to the file system's clock, which only the kernel can set.
    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNanoseconds = 0;
        std::int64_t changedNanoseconds = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    // Unavailable as text() is, for the same files.
    Stamp stamp(std::string_view name) const;

    // The bytes of the picture at `address`, a path relative to the picture folder. Addresses
    // with a scheme, absolute paths, ".." steps and links that lead out of the folder (or a
    // picture folder that is a link out of the data source) are refused with
    // std::invalid_argument; a missing file, or one over maxPictureBytes, is a DataSourceError.
    std::vector<char> picture(std::string_view address) const;

    // Far above any picture the app shows (the bundled ones are under 3 KB), so that a huge file
    // is refused before it is read into memory.
    static constexpr std::size_t maxPictureBytes = 16 * 1024 * 1024;

private:
    // The file of document `name`, every link followed; unavailable as text() says.
    std::filesystem::path documentFile(std::string_view name) const;

    std::filesystem::path root_;
};

// Whether `code` can be a language code. A code names a document of the data source
// ("faq/<code>") and is put into the web pages' addresses, so it may only hold what codes hold:
// letters, digits and "-".
bool isLanguageCode(std::string_view code);

} // namespace external
