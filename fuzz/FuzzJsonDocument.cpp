// A data-source document as the import reads it: parsed, its items read as typed objects, kept as
// text in the store and read back.
#include "External/Source/Json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    nlohmann::json document;
    try {
        document = external::parseJson(input, "fuzz.json");
    } catch (const external::DataSourceError&) {
        return 0;
    }
    try {
        const external::JsonObject object(document, "fuzz.json");
        for (const char* key : {"code", "name", "date", "items", "count"}) {
            try {
                (void)object.optionalText(key);
                (void)object.optionalDate(key);
                (void)object.optionalObject(key);
            } catch (const external::DataSourceError&) {
            }
        }
    } catch (const external::DataSourceError&) {
    }
    if (document.is_string())
        (void)external::parseISODate(document.get_ref<const std::string&>());
    (void)external::parseJson(external::serialisedJson(document, "fuzz.json"), "fuzz.json");
    return 0;
}
