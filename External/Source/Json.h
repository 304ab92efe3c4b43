#pragma once

// Typed reading of the data source's JSON, with errors that name the document, the item and
// the field, so that a bad data source is reported precisely instead of crashing the import.

#include "Foundation/Date.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace external {

// A data source that cannot be read (unavailable) or holds something it should not (malformed).
class DataSourceError : public std::runtime_error {
public:
    enum class Kind { unavailable, malformed };
    // The message may quote a document, so it is kept printable (foundation::unicode::printable)
    // wherever it is shown.
    explicit DataSourceError(const std::string& message, Kind kind = Kind::malformed);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The library copies and writes JSON recursively, so deeper nesting than this is refused when
// reading and when writing rather than overflowing the stack.
inline constexpr std::size_t maximumJsonDepth = 256;
// Longer texts are refused: no field needs more, and megabytes of text would stall the screens
// and searches that show it.
inline constexpr std::size_t maximumTextBytes = 8192;

// Parses the JSON document `where` ("lounges.json"). Throws DataSourceError (malformed) naming it
// when it is not JSON or nests deeper than maximumJsonDepth.
nlohmann::json parseJson(std::istream& in, const std::string& where);
nlohmann::json parseJson(std::string_view text, const std::string& where);
// Throws DataSourceError naming `where` and the path to the first value nested too deeply.
void checkJsonDepth(const nlohmann::json& value, const std::string& where);
// The compact text of `value`, after checkJsonDepth.
std::string serialisedJson(const nlohmann::json& value, const std::string& where);

// "2024-06-01T08:00:00Z", with an optional fraction of a second; nullopt when malformed.
std::optional<foundation::Date> parseISODate(std::string_view text);
std::string formatISODate(foundation::Date date);

// One JSON object and where it came from ("lounges.json item 12").
class JsonObject {
public:
    JsonObject(const nlohmann::json& value, std::string where);

    std::string text(const char* key) const;
    std::optional<std::string> optionalText(const char* key) const;
    std::int64_t integer(const char* key) const;
    double number(const char* key) const;
    bool boolean(const char* key) const;
    foundation::Date date(const char* key) const;
    std::optional<foundation::Date> optionalDate(const char* key) const;
    std::vector<std::string> texts(const char* key) const;
    JsonObject object(const char* key) const;
    std::optional<JsonObject> optionalObject(const char* key) const;
    // The elements of a list field, each an object.
    std::vector<JsonObject> objects(const char* key) const;

    const nlohmann::json& json() const { return value_; }
    const std::string& where() const { return where_; }

    [[noreturn]] void fail(const char* key, const char* expected) const;

private:
    const nlohmann::json& field(const char* key, bool allowMissing) const;
    // The text of `value`, a string, refused when longer than maximumTextBytes.
    std::string checkedText(const char* key, const nlohmann::json& value) const;

    const nlohmann::json& value_;
    std::string where_;
};

// The elements of a document whose root is a list of objects.
std::vector<JsonObject> objectsOf(const nlohmann::json& document, const std::string& name);

} // namespace external
