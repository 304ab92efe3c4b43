/*
 * Turns data-source JSON text into nlohmann values and reads typed fields from them, throwing
 * DataSourceError with a message that says where the fault lies. Both parseJson overloads go
 * through parsed(), which wraps the library's parse error and then runs checkJsonDepth, a loop
 * over its own stack that refuses deep nesting before anything recursive copies or dumps the
 * value. JsonObject holds a reference to one object plus a location string. Each getter finds the
 * key with field(), checks its type, and passes strings through checkedText for the length limit;
 * nested getters add ".key" to the location and objectsOf adds " item N". JsonObject only refers
 * to its value, so the parsed document must outlive every JsonObject made from it.
 */
#include "External/Source/Json.h"

#include "Foundation/Unicode.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <istream>
#include <vector>

namespace external {

namespace {

// Exactly `count` decimal digits: no sign, no space.
bool digits(std::string_view text, std::size_t at, std::size_t count, int& out)
{
    // Bounds are checked before any character is read, so a short text fails here and is never
    // read past its end.
    if (at + count > text.size())
        return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        // Built left to right: "0612" gives 0, 6, 61, 612.
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// One container on the way down, and the child of it being looked at.
struct Level {
    const nlohmann::json* container;
    // Object members are named by child.key(); array elements have no key, so index counts their
    // position in step with child.
    nlohmann::json::const_iterator child;
    std::size_t index;
};

// "members.json item 1.profile.extra ...": enough steps to find the field.
std::string pathOf(const std::string& where, const std::vector<Level>& levels)
{
    // Only the first four steps are named, so a path 256 levels deep still gives a short message;
    // deeper paths end in " ...".
    constexpr std::size_t shownSteps = 4;
    std::string path = where;
    for (std::size_t i = 0; i < levels.size() && i < shownSteps; ++i) {
        // Objects add ".key" and arrays add the 1-based position: an array whose element 0 holds
        // "profile" gives "where item 1.profile".
        if (levels[i].container->is_object())
            path += "." + levels[i].child.key();
        else
            path += " item " + std::to_string(levels[i].index + 1);
    }
    if (levels.size() > shownSteps)
        path += " ...";
    return path;
}

template <typename Input>
nlohmann::json parsed(Input& input, const std::string& where)
{
    nlohmann::json document;
    try {
        // The parser itself does not recurse; copying and writing what it built would.
        document = nlohmann::json::parse(input);
    } catch (const nlohmann::json::exception& error) {
        // The library's exception becomes a DataSourceError of the default kind (malformed), with
        // the document's name in front.
        throw DataSourceError(where + " is not valid JSON: " + error.what());
    }
    // Checked before the value is returned, because returning or copying a too-deep value would
    // already recurse.
    checkJsonDepth(document, where);
    return document;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t daysFromCivil(int year, int month, int day)
{
    // Counts years from March, so the leap day falls at the end of a year. Trace for 1970-01-01:
    // year 1969, era 4, yoe 369, doy 306, doe 135080, and 4×146097 + 135080 − 719468 = 0.
    year -= month <= 2;
    // Rounds the era down for negative years, which plain division would round toward zero.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int yoe = static_cast<int>(year - era * 400);
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 is not a leap year, 2000 is.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

// The message may quote document text, so it is made printable once, here.
DataSourceError::DataSourceError(const std::string& message, Kind kind)
    : std::runtime_error(foundation::unicode::printable(message)), kind_(kind)
{
}

nlohmann::json parseJson(std::istream& in, const std::string& where)
{
    return parsed(in, where);
}

nlohmann::json parseJson(std::string_view text, const std::string& where)
{
    return parsed(text, where);
}

void checkJsonDepth(const nlohmann::json& value, const std::string& where)
{
    // Scalars have no children and cannot nest.
    if (!value.is_structured())
        return;
    // Walked with a stack of its own, as the value may be far deeper than the call stack allows.
    std::vector<Level> levels{{&value, value.cbegin(), 0}};
    while (!levels.empty()) {
        auto& level = levels.back();
        // When a container is used up it is popped, and its parent moves past it, advancing both
        // child and index so pathOf stays correct.
        if (level.child == level.container->cend()) {
            levels.pop_back();
            if (!levels.empty()) {
                ++levels.back().child;
                ++levels.back().index;
            }
            continue;
        }
        const auto& child = *level.child;
        // Scalars are stepped over without being pushed; only containers add depth.
        if (!child.is_structured()) {
            ++level.child;
            ++level.index;
            continue;
        }
        // levels.size() counts the containers open above this child, so at most 256 nested
        // containers pass, and the 257th throws before it is pushed.
        if (levels.size() >= maximumJsonDepth)
            throw DataSourceError(pathOf(where, levels) + ": nested deeper than " + std::to_string(maximumJsonDepth) +
                                  " levels");
        levels.push_back({&child, child.cbegin(), 0});
    }
}

std::string serialisedJson(const nlohmann::json& value, const std::string& where)
{
    // dump() recurses, so the depth is checked before it runs.
    checkJsonDepth(value, where);
    return value.dump();
}

std::optional<foundation::Date> parseISODate(std::string_view text)
{
    int year, month, day, hour, minute, second;
    // Fixed layout YYYY-MM-DDTHH:MM:SS. The length of at least 20 makes sure text[19] exists, for
    // the 'Z' or the '.'.
    if (text.size() < 20 || !digits(text, 0, 4, year) || text[4] != '-' || !digits(text, 5, 2, month) ||
        text[7] != '-' || !digits(text, 8, 2, day) || text[10] != 'T' || !digits(text, 11, 2, hour) ||
        text[13] != ':' || !digits(text, 14, 2, minute) || text[16] != ':' || !digits(text, 17, 2, second))
        return std::nullopt;
    // The day is checked against its month, so 2023-02-29 is refused. Second 60 allows a leap
    // second; the lower bounds need no check because digits() reads no sign.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    double fraction = 0;
    std::size_t at = 19;
    // Each digit adds one more decimal place: ".125" gives 0.1 + 0.02 + 0.005. A dot with no
    // digits after it is refused.
    if (text[at] == '.') {
        double scale = 0.1;
        ++at;
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            fraction += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == start)
            return std::nullopt;
    }
    // The text must end in exactly one 'Z', so offsets such as "+02:00" are refused.
    if (at + 1 != text.size() || text[at] != 'Z')
        return std::nullopt;
    // "1970-01-02T00:00:01Z" gives 1×86400 + 1 = 86401. A leap second of 60 becomes the first
    // second of the next minute.
    const std::int64_t seconds = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return foundation::Date::fromTimeIntervalSince1970(static_cast<double>(seconds) + fraction);
}

std::string formatISODate(foundation::Date date)
{
    const double seconds = date.timeIntervalSince1970();
    // floor keeps dates before 1970 right: −0.5 gives the whole second −1 plus a fraction of 0.5.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    // Breaks the time down in UTC. tm_year counts from 1900 and tm_mon from 0, hence the +1900 and
    // +1 below.
    gmtime_r(&whole, &parts);
    char buffer[80]; // room for any int fields, so the compiler can prove no truncation
    const int milliseconds = static_cast<int>(std::lround((seconds - std::floor(seconds)) * 1000)) % 1000;
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, milliseconds);
    return buffer;
}

JsonObject::JsonObject(const nlohmann::json& value, std::string where) : value_(value), where_(std::move(where))
{
    // Every getter relies on this check when it calls find on value_.
    if (!value_.is_object())
        throw DataSourceError(where_ + ": expected an object");
}

void JsonObject::fail(const char* key, const char* expected) const
{
    // Gives, for example, lounges.json item 12: field "name" must be a text.
    throw DataSourceError(where_ + ": field \"" + key + "\" must be " + expected);
}

std::string JsonObject::checkedText(const char* key, const nlohmann::json& value) const
{
    // get_ref throws unless the value is a string, so every caller checks is_string first.
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > maximumTextBytes)
        throw DataSourceError(where_ + ": field \"" + key + "\" is longer than " + std::to_string(maximumTextBytes) +
                              " bytes");
    return text;
}

const nlohmann::json& JsonObject::field(const char* key, bool allowMissing) const
{
    // Static because a reference to it is returned; a missing key then reads like an explicit
    // null.
    static const nlohmann::json null;
    const auto found = value_.find(key);
    if (found == value_.end()) {
        if (allowMissing)
            return null;
        throw DataSourceError(where_ + ": field \"" + key + "\" is missing");
    }
    return *found;
}

std::string JsonObject::text(const char* key) const
{
    const auto& value = field(key, false);
    if (!value.is_string())
        fail(key, "a text");
    return checkedText(key, value);
}

std::optional<std::string> JsonObject::optionalText(const char* key) const
{
    const auto& value = field(key, true);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        fail(key, "a text or null");
    return checkedText(key, value);
}

std::int64_t JsonObject::integer(const char* key) const
{
    const auto& value = field(key, false);
    // Numbers above the signed range are kept unsigned and would wrap if read as signed.
    if (value.is_number_unsigned()) {
        // Values above INT64_MAX fall through to fail().
        if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX))
            return static_cast<std::int64_t>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    fail(key, "a whole number from -9223372036854775808 to 9223372036854775807");
}

double JsonObject::number(const char* key) const
{
    const auto& value = field(key, false);
    if (!value.is_number())
        fail(key, "a number");
    // Integers are accepted too and converted to double.
    return value.get<double>();
}

bool JsonObject::boolean(const char* key) const
{
    const auto& value = field(key, false);
    if (!value.is_boolean())
        fail(key, "true or false");
    return value.get<bool>();
}

foundation::Date JsonObject::date(const char* key) const
{
    const auto& value = field(key, false);
    // A string that does not parse falls through to fail(), the same as a value that is not a
    // string.
    if (value.is_string())
        if (auto date = parseISODate(checkedText(key, value)))
            return *date;
    fail(key, "a date (ISO 8601, UTC)");
}

std::optional<foundation::Date> JsonObject::optionalDate(const char* key) const
{
    const auto& value = field(key, true);
    // A missing key also comes back null from field(), so it gives nullopt as well.
    if (value.is_null())
        return std::nullopt;
    if (value.is_string())
        if (auto date = parseISODate(checkedText(key, value)))
            return date;
    fail(key, "a date (ISO 8601, UTC) or null");
}

std::vector<std::string> JsonObject::texts(const char* key) const
{
    const auto& value = field(key, false);
    if (!value.is_array())
        fail(key, "a list of texts");
    std::vector<std::string> out;
    out.reserve(value.size());
    // The first element that is not a string fails the whole list.
    for (const auto& element : value) {
        if (!element.is_string())
            fail(key, "a list of texts");
        out.push_back(checkedText(key, element));
    }
    return out;
}

JsonObject JsonObject::object(const char* key) const
{
    const auto& value = field(key, false);
    if (!value.is_object())
        fail(key, "an object");
    // The child's location extends the parent's, for example "lounges.json item 12.hours".
    return JsonObject(value, where_ + "." + key);
}

std::optional<JsonObject> JsonObject::optionalObject(const char* key) const
{
    const auto& value = field(key, true);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_object())
        fail(key, "an object or null");
    return JsonObject(value, where_ + "." + key);
}

std::vector<JsonObject> JsonObject::objects(const char* key) const
{
    const auto& value = field(key, false);
    if (!value.is_array())
        fail(key, "a list of objects");
    return objectsOf(value, where_ + "." + key);
}

std::vector<JsonObject> objectsOf(const nlohmann::json& document, const std::string& name)
{
    if (!document.is_array())
        throw DataSourceError(name + ": expected a list");
    std::vector<JsonObject> out;
    out.reserve(document.size());
    // Items are named from 1: element 0 becomes "name item 1".
    for (std::size_t i = 0; i < document.size(); ++i)
        out.emplace_back(document[i], name + " item " + std::to_string(i + 1));
    return out;
}

} // namespace external
