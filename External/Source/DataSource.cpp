/*
 * Serves a local folder of JSON documents and pictures in place of a remote service. locate turns
 * the configured address into a folder path. Documents and pictures are then resolved to canonical
 * paths, so every link is followed and any result outside the folder is refused. Reads go through
 * a size-capped reader that accepts only regular files. stamp identifies a document's file by
 * device, inode, size and times without reading it. isLanguageCode limits codes to letters, digits
 * and '-'.
 */
#include "External/Source/DataSource.h"

#include "Foundation/Data.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace external {

namespace {

// The scheme of an address ("https" in "https://..."), or empty when it has none.
std::string_view schemeOf(std::string_view text)
{
    // A scheme starts with a letter and runs through letters, digits, '+', '-' or '.' up to the
    // first ':'. So "file:/x" gives "file", while "a/b:c" gives an empty scheme because '/' ends
    // the scan.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))
        return {};
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ':')
            return text.substr(0, i);
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
    }
    // A text with no ':' at all, e.g. "data", has no scheme and is taken as a path.
    return {};
}

std::string percentDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a '%' followed by two hex digits is decoded, so "%41" becomes "A" while "50%" or
        // "%4z" is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // Skips the two digits just consumed; the loop's own ++i then moves past the escape.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Compares whole components, so "/data/src/a.json" is inside "/data/src", but "/data/srcx/a" is
// not. The folder itself also counts as inside.
bool isInside(const std::filesystem::path& candidate, const std::filesystem::path& folder)
{
    auto c = candidate.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++c) {
        // A folder written with a trailing separator ends in an empty component, e.g. "/data/src/"
        // yields "", which must not be matched against the candidate.
        if (f->empty())
            continue; // trailing separator
        if (c == candidate.end() || *c != *f)
            return false;
    }
    return true;
}

enum class Resolution { found, missing, outside };

struct Resolved {
    Resolution resolution;
    std::filesystem::path path;
};

// `relative` under `folder`, every link followed in both, and whether it stays inside.
Resolved resolveInside(const std::filesystem::path& folder, const std::filesystem::path& relative)
{
    std::error_code error;
    // canonical needs the path to exist and resolves every link, so a missing folder and a broken
    // link both end up as missing.
    const auto base = std::filesystem::canonical(folder, error);
    if (error)
        return {Resolution::missing, {}};
    auto path = std::filesystem::canonical(base / relative, error);
    if (error)
        return {Resolution::missing, {}};
    // Both sides are canonical, so a link inside the folder that points elsewhere is caught here
    // as outside.
    if (!isInside(path, base))
        return {Resolution::outside, {}};
    return {Resolution::found, std::move(path)};
}

// The bytes of `file`, a regular file of at most `maxBytes`; a FIFO or device is refused rather
// than waited on.
foundation::Data readRegularFile(const std::filesystem::path& file, const std::string& what, std::size_t maxBytes)
{
    std::error_code error;
    auto data = foundation::Data::contentsOfFile(file, maxBytes, &error);
    if (data)
        return std::move(*data);
    // The kind of error selects the message. invalid_argument means the file is not a regular
    // file. An oversize file keeps DataSourceError's default kind rather than unavailable.
    if (error == std::errc::invalid_argument)
        throw DataSourceError(what + " is not a regular file", DataSourceError::Kind::unavailable);
    if (error == std::errc::file_too_large)
        throw DataSourceError(what + " is larger than " + std::to_string(maxBytes) + " bytes");
    throw DataSourceError(what + " cannot be read: " + error.message(), DataSourceError::Kind::unavailable);
}

} // namespace

DataSource::DataSource(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path DataSource::locate(std::string_view apiHost)
{
    if (apiHost.empty())
        throw std::invalid_argument("apiHost is empty: it must name the data source folder (a file: address or a path)");
    const auto scheme = schemeOf(apiHost);
    if (scheme.empty())
        return std::filesystem::path(std::string(apiHost));
    if (scheme != "file")
        throw std::invalid_argument("apiHost \"" + std::string(apiHost) + "\" uses the scheme \"" + std::string(scheme) +
                                    "\"; only file: addresses and paths name a data source");
    // schemeOf matched "file" exactly, case included, so the first five characters are "file:".
    std::string_view rest = apiHost.substr(5);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        const auto host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost")
            throw std::invalid_argument("apiHost \"" + std::string(apiHost) + "\" names another host; a file: address must be local");
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    if (rest.empty())
        throw std::invalid_argument("apiHost \"" + std::string(apiHost) + "\" has no path");
    return std::filesystem::path(percentDecoded(rest));
}

nlohmann::json DataSource::document(std::string_view name) const
{
    // The name plus ".json" labels parse errors, so a failure points at the file.
    return parseJson(text(name), std::string(name) + ".json");
}

std::filesystem::path DataSource::documentFile(std::string_view name) const
{
    const auto fileName = std::string(name) + ".json";
    // A name may hold folders, e.g. "faq/en" resolves to <root>/faq/en.json, and it must still end
    // up inside the root.
    auto file = resolveInside(root_, fileName);
    if (file.resolution == Resolution::missing)
        throw DataSourceError("data source " + root_.string() + ": " + fileName + " cannot be read",
                              DataSourceError::Kind::unavailable);
    if (file.resolution == Resolution::outside)
        throw DataSourceError("data source " + root_.string() + ": " + fileName + " leads out of the folder",
                              DataSourceError::Kind::unavailable);
    return std::move(file.path);
}

std::string DataSource::text(std::string_view name) const
{
    // Documents have no size cap, unlike pictures.
    return std::string(
        readRegularFile(documentFile(name), std::string(name) + ".json", std::numeric_limits<std::size_t>::max())
            .asStringView());
}

DataSource::Stamp DataSource::stamp(std::string_view name) const
{
    const auto file = documentFile(name);
    struct stat status {};
    // stat runs on the canonical path, so it describes the link's target rather than the link.
    if (::stat(file.c_str(), &status) != 0)
        throw DataSourceError("data source " + root_.string() + ": " + std::string(name) + ".json cannot be read",
                              DataSourceError::Kind::unavailable);
    // A FIFO or device is refused here, as in readRegularFile, so text() and stamp() reject the
    // same files.
    if (!S_ISREG(status.st_mode))
        throw DataSourceError(std::string(name) + ".json is not a regular file", DataSourceError::Kind::unavailable);
    const auto nanoseconds = [](const timespec& time) {
        // Seconds and nanoseconds are merged into one count, e.g. 2 s and 5 ns give 2000000005.
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

std::vector<char> DataSource::picture(std::string_view address) const
{
    if (address.empty())
        throw std::invalid_argument("empty picture address");
    // These lexical checks run before the file system is touched, so a malformed address is always
    // std::invalid_argument and never a missing-file error.
    if (!schemeOf(address).empty())
        throw std::invalid_argument("picture address \"" + std::string(address) + "\" has a scheme; only paths inside the picture folder are served");
    if (address.front() == '/' || address.find('\\') != std::string_view::npos ||
        address.find('\0') != std::string_view::npos)
        throw std::invalid_argument("picture address \"" + std::string(address) + "\" is not a relative path");
    const std::filesystem::path relative{std::string(address)};
    // A ".." step is refused even when it would stay inside, e.g. "a/../b.png".
    for (const auto& step : relative)
        if (step == "..")
            throw std::invalid_argument("picture address \"" + std::string(address) + "\" leaves the picture folder");

    // The folder itself may be a link too: it must stay inside the data source.
    const auto folder = resolveInside(root_, "pictures");
    // A missing picture folder means the data source is unusable (DataSourceError), whereas a
    // folder that escapes is treated as a bad request.
    if (folder.resolution == Resolution::missing)
        throw DataSourceError("data source " + root_.string() + " has no picture folder", DataSourceError::Kind::unavailable);
    if (folder.resolution == Resolution::outside)
        throw std::invalid_argument("the picture folder of " + root_.string() + " leads out of the data source");
    // Links are followed here, so one that points out of the folder is refused.
    const auto file = resolveInside(folder.path, relative);
    if (file.resolution == Resolution::missing)
        throw DataSourceError("picture \"" + std::string(address) + "\" does not exist", DataSourceError::Kind::unavailable);
    if (file.resolution == Resolution::outside)
        throw std::invalid_argument("picture address \"" + std::string(address) + "\" leads out of the picture folder");
    const auto bytes = readRegularFile(file.path, "picture \"" + std::string(address) + "\"", maxPictureBytes);
    // Copies the checked bytes into a vector for the caller.
    return std::vector<char>(bytes.begin(), bytes.end());
}

bool isLanguageCode(std::string_view code)
{
    // "en" and "en-GB" pass; "", "en_GB" and any code over 35 characters fail.
    return !code.empty() && code.size() <= 35 &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

} // namespace external
