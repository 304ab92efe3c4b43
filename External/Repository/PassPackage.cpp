#include "External/Repository/PassPackage.h"

#include "External/Repository/Sha1.h"
#include "External/Source/Json.h"
#include "Foundation/ZipLibrary.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace external {

namespace {

std::string day(foundation::Date date)
{
    return formatISODate(date).substr(0, 10);
}

nlohmann::json field(const char* key, const char* label, const std::string& value)
{
    return {{"key", key}, {"label", label}, {"value", value}};
}

std::string zipped(const std::vector<std::pair<std::string, std::string>>& files)
{
    const auto& lib = foundation::zipLibrary();
    zip_error_t error;
    lib.zip_error_init(&error);
    zip_source_t* buffer = lib.zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        throw std::runtime_error("pass package: cannot create a zip buffer");
    lib.zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(lib.zip_source_free)> keep(buffer, lib.zip_source_free);
    zip_t* archive = lib.zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("pass package: cannot open a zip archive");
    for (const auto& [name, content] : files) {
        zip_source_t* source = lib.zip_source_buffer(archive, content.data(), content.size(), 0);
        if (!source || lib.zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            lib.zip_source_free(source);
            lib.zip_discard(archive);
            throw std::runtime_error("pass package: cannot add " + name);
        }
    }
    if (lib.zip_close(archive) < 0) {
        lib.zip_discard(archive);
        throw std::runtime_error("pass package: cannot write the zip archive");
    }
    if (lib.zip_source_open(buffer) < 0)
        throw std::runtime_error("pass package: cannot read the zip archive back");
    lib.zip_source_seek(buffer, 0, SEEK_END);
    const auto size = lib.zip_source_tell(buffer);
    lib.zip_source_seek(buffer, 0, SEEK_SET);
    std::string out(static_cast<std::size_t>(size < 0 ? 0 : size), '\0');
    const auto read = lib.zip_source_read(buffer, out.data(), out.size());
    lib.zip_source_close(buffer);
    if (read != size)
        throw std::runtime_error("pass package: short read of the zip archive");
    return out;
}

} // namespace

std::string buildPassPackage(const std::string& passTemplate, const domain::UserProfile& member)
{
    if (!member.membershipCreationDate() || !member.dmcBarcode() || member.dmcBarcode()->empty())
        throw std::invalid_argument("the member has no digital membership card");
    const auto templateJson = nlohmann::json::parse(passTemplate);
    const JsonObject t(templateJson, "passTemplate.json");

    std::string serial;
    for (char c : member.membershipNumber())
        if (c != ' ')
            serial += c;
    const std::string name = member.title() + " " + member.forename() + " " + member.surname();

    nlohmann::json pass = {
        {"formatVersion", 1},
        {"passTypeIdentifier", t.text("passTypeIdentifier")},
        {"teamIdentifier", t.text("teamIdentifier")},
        {"serialNumber", serial},
        {"organizationName", t.text("organizationName")},
        {"description", t.text("description")},
        {"logoText", t.optionalText("logoText").value_or("")},
        {"generic",
         {{"primaryFields", {field("member", "MEMBER", name)}},
          {"secondaryFields", {field("number", "MEMBERSHIP NUMBER", member.membershipNumber())}},
          {"auxiliaryFields",
           {field("since", "MEMBER SINCE", day(*member.membershipCreationDate())),
            field("expires", "VALID UNTIL",
                  member.membershipExpiryDate() ? day(*member.membershipExpiryDate()) : std::string())}}}},
        {"barcodes",
         {{{"message", *member.dmcBarcode()},
           {"format", t.text("barcodeFormat")},
           {"messageEncoding", t.optionalText("barcodeEncoding").value_or("iso-8859-1")},
           {"altText", member.membershipNumber()}}}},
    };
    for (const char* colour : {"backgroundColor", "foregroundColor", "labelColor"})
        if (auto value = t.optionalText(colour))
            pass[colour] = *value;
    if (member.membershipExpiryDate())
        pass["expirationDate"] = formatISODate(*member.membershipExpiryDate());

    const std::string passText = pass.dump(2);
    const nlohmann::json manifest = {{"pass.json", sha1Hex(passText)}};
    return zipped({{"pass.json", passText}, {"manifest.json", manifest.dump(2)}});
}

} // namespace external
