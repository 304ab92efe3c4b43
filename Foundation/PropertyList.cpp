#include "Foundation/PropertyList.h"

#include "Foundation/Detail/PropertyListTexts.h"
#include "Foundation/Unicode.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

namespace foundation {

namespace {

// Nesting deeper than this is refused rather than recursed into.
constexpr int maximumDepth = 256;

struct NodeDeleter {
    void operator()(void* node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, NodeDeleter>;

std::string codeName(PropertyListError::Code code)
{
    switch (code) {
    case PropertyListError::Code::fileNotFound: return "property list not found";
    case PropertyListError::Code::unreadable: return "property list unreadable";
    case PropertyListError::Code::malformed: return "property list malformed";
    case PropertyListError::Code::notADictionary: return "property list root is not a dictionary";
    }
    return "property list error";
}

PropertyListError malformed(const std::string& detail)
{
    return PropertyListError(PropertyListError::Code::malformed, detail);
}

// A text as read. One that is not UTF-8 is refused, as the library would garble it when written.
std::string readText(const char* value)
{
    std::string text = value ? value : "";
    if (!unicode::isValidUtf8(text))
        throw malformed("a text is not UTF-8");
    return text;
}

// A text for the library, which cuts it at a NUL and garbles what is not UTF-8.
const char* writableText(const std::string& text)
{
    if (text.find('\0') != std::string::npos)
        throw std::invalid_argument("a property-list text cannot hold a NUL character");
    if (!unicode::isValidUtf8(text))
        throw std::invalid_argument("a property-list text must be UTF-8");
    return text.c_str();
}

// Converts a libplist node; throws PropertyListError for what a property list may not hold.
PropertyList fromNode(plist_t node, int depth)
{
    if (depth > maximumDepth)
        throw malformed("nested too deeply");
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return PropertyList(value != 0);
    }
    case PLIST_UINT: {
        // Negative integers come back in two's complement.
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return PropertyList(static_cast<std::int64_t>(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return PropertyList(value);
    }
    case PLIST_STRING: {
        char* value = nullptr;
        plist_get_string_val(node, &value);
        std::unique_ptr<char, decltype(&std::free)> owner(value, &std::free);
        return PropertyList(readText(value));
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        return PropertyList(Date::fromTimeIntervalSinceReferenceDate(seconds + microseconds / 1e6));
    }
    case PLIST_DATA: {
        char* bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &bytes, &length);
        Data data(bytes, bytes ? static_cast<std::size_t>(length) : 0);
        std::free(bytes);
        return PropertyList(std::move(data));
    }
    case PLIST_ARRAY: {
        PropertyList::Array array;
        const uint32_t count = plist_array_get_size(node);
        array.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            array.push_back(fromNode(plist_array_get_item(node, i), depth + 1));
        return PropertyList(std::move(array));
    }
    case PLIST_DICT: {
        PropertyList::Dictionary dictionary;
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        std::unique_ptr<void, decltype(&std::free)> iteratorOwner(iterator, &std::free);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iterator, &key, &value);
            if (!value) {
                std::free(key);
                break;
            }
            std::unique_ptr<char, decltype(&std::free)> keyOwner(key, &std::free);
            dictionary.insert_or_assign(readText(key), fromNode(value, depth + 1));
        }
        return PropertyList(std::move(dictionary));
    }
    case PLIST_UID: {
        uint64_t value = 0;
        plist_get_uid_val(node, &value);
        return PropertyList(static_cast<std::int64_t>(value));
    }
    default:
        throw malformed("unknown value type");
    }
}

plist_t toNode(const PropertyList& list)
{
    struct Visitor {
        plist_t operator()(bool value) const { return plist_new_bool(value ? 1 : 0); }
        plist_t operator()(std::int64_t value) const { return plist_new_uint(static_cast<uint64_t>(value)); }
        plist_t operator()(double value) const { return plist_new_real(value); }
        plist_t operator()(const std::string& value) const { return plist_new_string(writableText(value)); }
        plist_t operator()(Date value) const
        {
            const double since = value.timeIntervalSinceReferenceDate();
            const double seconds = std::floor(since);
            if (!(seconds >= std::numeric_limits<int32_t>::min() && seconds <= std::numeric_limits<int32_t>::max()))
                throw std::out_of_range("date outside what a property list can hold");
            const auto microseconds = static_cast<int32_t>(std::lround((since - seconds) * 1e6));
            return plist_new_date(static_cast<int32_t>(seconds), microseconds);
        }
        plist_t operator()(const Data& value) const
        {
            return plist_new_data(reinterpret_cast<const char*>(value.bytes()), value.size());
        }
        plist_t operator()(const PropertyList::Array& value) const
        {
            Node array(plist_new_array());
            for (const auto& item : value)
                plist_array_append_item(array.get(), toNode(item));
            return array.release();
        }
        plist_t operator()(const PropertyList::Dictionary& value) const
        {
            Node dictionary(plist_new_dict());
            for (const auto& [key, item] : value) {
                const char* name = writableText(key); // before the item's node exists, so a refusal leaks none
                plist_dict_set_item(dictionary.get(), name, toNode(item));
            }
            return dictionary.release();
        }
    };
    return std::visit(Visitor{}, list.value());
}

template <typename Writer, typename Freer>
Data serialise(const PropertyList& list, Writer write, Freer release)
{
    Node node(toNode(list));
    char* bytes = nullptr;
    uint32_t length = 0;
    write(node.get(), &bytes, &length);
    if (!bytes)
        throw std::runtime_error("property list could not be written");
    Data data(bytes, length);
    release(bytes);
    return data;
}

} // namespace

PropertyListError::PropertyListError(Code code, const std::string& detail)
    : std::runtime_error(detail.empty() ? codeName(code) : codeName(code) + ": " + detail)
    , code_(code)
{
}

PropertyListResult<PropertyList> PropertyList::fromData(const Data& data)
{
    if (data.empty())
        return malformed("no bytes");
    if (data.size() > std::numeric_limits<uint32_t>::max())
        return malformed("too large");
    if (detail::propertyListTextHoldsNul(data))
        return malformed("a text holds a NUL character");
    plist_t root = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(data.bytes()), static_cast<uint32_t>(data.size()), &root);
    if (!root)
        return malformed("");
    Node owner(root);
    try {
        return fromNode(root, 0);
    } catch (const PropertyListError& error) {
        return error;
    }
}

PropertyListResult<PropertyList::Dictionary> PropertyList::readDictionary(const std::filesystem::path& path)
{
    std::error_code error;
    auto data = Data::contentsOfFile(path, &error);
    if (!data) {
        const auto code = error == std::errc::no_such_file_or_directory ? PropertyListError::Code::fileNotFound
                                                                        : PropertyListError::Code::unreadable;
        return PropertyListError(code, path.string() + ": " + error.message());
    }
    auto parsed = fromData(*data);
    if (!parsed)
        return PropertyListError(parsed.error().code(), path.string());
    PropertyList root = std::move(parsed).value();
    if (auto* dictionary = std::get_if<Dictionary>(&root.value_))
        return std::move(*dictionary);
    return PropertyListError(PropertyListError::Code::notADictionary, path.string());
}

Data PropertyList::xmlData() const
{
    return serialise(*this, plist_to_xml, plist_to_xml_free);
}

Data PropertyList::binaryData() const
{
    return serialise(*this, plist_to_bin, plist_to_bin_free);
}

} // namespace foundation
