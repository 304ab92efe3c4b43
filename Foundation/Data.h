#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace foundation {

// An owned run of bytes.
class Data {
public:
    Data() = default;
    explicit Data(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    Data(std::initializer_list<std::uint8_t> bytes) : bytes_(bytes) {}
    Data(const void* bytes, std::size_t count);
    // The bytes of `text`, as they are.
    static Data fromString(std::string_view text) { return Data(text.data(), text.size()); }

    // The whole file, or no value when it cannot be read (`error` says why when given). Only a
    // regular file is read: anything else (a FIFO, a device) fails with invalid_argument instead
    // of blocking or never ending.
    static std::optional<Data> contentsOfFile(const std::filesystem::path& path, std::error_code* error = nullptr);
    // As above, failing with file_too_large before reading a file of more than `maxBytes`.
    static std::optional<Data> contentsOfFile(const std::filesystem::path& path, std::size_t maxBytes,
                                              std::error_code* error = nullptr);
    // Writes the bytes to a temporary file beside `path`, flushes it and renames it over `path`,
    // so that readers see either the old file or the whole new one, never a part.
    std::error_code writeAtomically(const std::filesystem::path& path) const;

    const std::uint8_t* bytes() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    const std::vector<std::uint8_t>& vector() const { return bytes_; }
    std::string_view asStringView() const
    {
        return std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
    }
    std::string toString() const { return std::string(asStringView()); }

    auto begin() const { return bytes_.begin(); }
    auto end() const { return bytes_.end(); }

    void append(const void* bytes, std::size_t count);

    friend bool operator==(const Data&, const Data&) = default;

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace foundation
