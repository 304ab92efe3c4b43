#include "External/Source/DataSource.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace external {

namespace {

// The scheme of an address ("https" in "https://..."), or empty when it has none.
std::string_view schemeOf(std::string_view text)
{
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))
        return {};
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ':')
            return text.substr(0, i);
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
    }
    return {};
}

std::string percentDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool isInside(const std::filesystem::path& candidate, const std::filesystem::path& folder)
{
    auto c = candidate.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++c) {
        if (f->empty())
            continue; // trailing separator
        if (c == candidate.end() || *c != *f)
            return false;
    }
    return true;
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
    return parseJson(text(name), std::string(name) + ".json");
}

std::string DataSource::text(std::string_view name) const
{
    const auto file = root_ / (std::string(name) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw DataSourceError("data source " + root_.string() + ": " + std::string(name) + ".json cannot be read",
                              DataSourceError::Kind::unavailable);
    // Copied by blocks: a character at a time, reading the documents cost more than hashing them.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::vector<char> DataSource::picture(std::string_view address) const
{
    if (address.empty())
        throw std::invalid_argument("empty picture address");
    if (!schemeOf(address).empty())
        throw std::invalid_argument("picture address \"" + std::string(address) + "\" has a scheme; only paths inside the picture folder are served");
    if (address.front() == '/' || address.find('\\') != std::string_view::npos ||
        address.find('\0') != std::string_view::npos)
        throw std::invalid_argument("picture address \"" + std::string(address) + "\" is not a relative path");
    const std::filesystem::path relative{std::string(address)};
    for (const auto& step : relative)
        if (step == "..")
            throw std::invalid_argument("picture address \"" + std::string(address) + "\" leaves the picture folder");

    std::error_code error;
    const auto folder = std::filesystem::canonical(root_ / "pictures", error);
    if (error)
        throw DataSourceError("data source " + root_.string() + " has no picture folder", DataSourceError::Kind::unavailable);
    // Links are followed here, so one that points out of the folder is caught below.
    const auto file = std::filesystem::canonical(folder / relative, error);
    if (error || !std::filesystem::is_regular_file(file))
        throw DataSourceError("picture \"" + std::string(address) + "\" does not exist", DataSourceError::Kind::unavailable);
    if (!isInside(file, folder))
        throw std::invalid_argument("picture address \"" + std::string(address) + "\" leads out of the picture folder");

    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw DataSourceError("picture \"" + std::string(address) + "\" cannot be read", DataSourceError::Kind::unavailable);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace external
