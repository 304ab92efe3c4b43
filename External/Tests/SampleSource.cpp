/*
 * Builds a small data source as named JSON documents and writes each one as a file under a root
 * folder. `sampleDocuments` returns the map, and `writeSource` saves every entry as `name.json`
 * plus one picture file. Names containing a slash, such as "faq/en", land in subfolders because
 * `writeText` creates parent directories first. `nestedLists` produces deeply nested JSON text for
 * tests that need input too deep to recurse into.
 */
#include "SampleSource.h"

#include <fstream>
#include <stdexcept>

namespace external::testing {

using nlohmann::json;

// Creates missing parent folders first, so a document name like "faq/en" becomes faq/en.json.
// Binary mode writes the text byte for byte, with no newline translation.
void writeText(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is flushed and closed at the end of this statement.
    std::ofstream(file, std::ios::binary) << text;
}

std::map<std::string, json> sampleDocuments()
{
    std::map<std::string, json> d;
    d["manifest"] = {{"format", 1}, {"name", "sample"}, {"dataVersion", "1"}};
    // LHR has terminals, lounges and offers, ZRH has only outlet O3 and its offer, and "X_%" has
    // nothing linked to it.
    d["airports"] = json::array({
        {{"code", "LHR"}, {"name", "London Heathrow Airport"}, {"city", "London"}, {"country", "United Kingdom"}},
        {{"code", "ZRH"}, {"name", "Zürich Airport"}, {"city", "Zürich"}, {"country", "Switzerland"}},
        {{"code", "X_%"}, {"name", "100% Field"}, {"city", "Under_Score"}, {"country", "Nowhere"}},
    });
    d["terminals"] = json::array({{{"code", "LHR-T5"}, {"name", "Terminal 5"}, {"airportCode", "LHR"}},
                                  {{"code", "LHR-T3"}, {"name", "Terminal 3"}, {"airportCode", "LHR"}}});
    // LHR01 is in terminal LHR-T5, lists one facility code the reader drops, and has one image
    // with a null url. LHR02 has no terminal.
    d["lounges"] = json::array({
        {{"code", "LHR01"}, {"name", "Aurora Lounge"}, {"airportCode", "LHR"}, {"terminalCode", "LHR-T5"},
         {"location", "Airside"}, {"conditions", "Max 3 hours - Smart casual"}, {"additionalInformation", ""},
         {"openingHours", "Open 24 hours"}, {"facilities", {"WIFI", "TV", "BOGUS"}},
         {"images", json::array({{{"url", nullptr}, {"sortOrder", 0}}, {{"url", "lounges/a.png"}, {"sortOrder", 1}}})}},
        {{"code", "LHR02"}, {"name", "Harbour Lounge"}, {"airportCode", "LHR"}, {"terminalCode", nullptr},
         {"location", "Landside"}, {"conditions", ""}, {"additionalInformation", "Quiet"},
         {"openingHours", "05:00 - 22:00"}, {"facilities", json::array()}, {"images", json::array()}},
    });
    // Every outlet shares `offerOutletId` "101". A null `terminal` places the outlet at the
    // airport but in no terminal.
    auto outlet = [](const char* id, const char* airport, json terminal) {
        return json{{"outletId", id}, {"offerOutletId", "101"}, {"name", std::string("Shop ") + id},
                    {"cgTerminalCode", terminal}, {"airportCode", airport}, {"openingHoursDescription", "06-22"},
                    {"outletDirections", "Left"}, {"nearestGate", "A1"}};
    };
    // O1 is in LHR-T5, O2 is at LHR in no terminal, and O3 is at ZRH.
    d["outlets"] = json::array({outlet("O1", "LHR", "LHR-T5"), outlet("O2", "LHR", nullptr), outlet("O3", "ZRH", nullptr)});
    auto offer = [](const char* id, const char* category) {
        return json{{"offerId", id}, {"offerTitle", std::string("Title ") + id}, {"offerDescription", "Description"},
                    {"policies", {"One per visit"}}, {"type", "3"}, {"redemptionInstructions", {"Show code"}},
                    {"lastUnpublishedDate", ""}, {"discountPercent", 10}, {"category", category},
                    {"startDate", "2024-01-01T00:00:00Z"}, {"endDate", "2030-12-31T23:59:00Z"}, {"isPublished", true}};
    };
    // F3's category "Unknown" matches none of the categories the tests check.
    d["offers"] = json::array({offer("F1", "Retail"), offer("F2", "Dining"), offer("F3", "Unknown")});
    // Each outlet is linked to exactly one offer: O1 to F1, O2 to F2 and O3 to F3.
    d["outletOffers"] = json::array({{{"outletId", "O1"}, {"offerId", "F1"}, {"isActive", true}},
                                     {{"outletId", "O2"}, {"offerId", "F2"}, {"isActive", true}},
                                     {{"outletId", "O3"}, {"offerId", "F3"}, {"isActive", true}}});
    // Only F1 has an image, so the image count for F1 is 1.
    d["offerImages"] = json::array({{{"imageId", "I1"}, {"url", "offers/none.png"}, {"offerId", "F1"}, {"displayPriority", 0}}});
    d["offerSets"] = json::array({{{"offerSetId", "S1"}, {"isActive", true}, {"name", "Gold"}}});
    d["offerSetOffers"] = json::array({{{"offerSetId", "S1"}, {"offerId", "F1"}}});
    d["languages"] = json::array({{{"code", "en"}, {"name", "English"}}, {{"code", "de"}, {"name", "Deutsch"}}});
    json pages = json::object();
    // Site pages share the "site" base. Each path holds a `{language}` placeholder followed by the
    // page key as written.
    for (const char* page : {"privacyPolicy", "termsOfUse", "conditionOfUse", "forgotLoginDetials", "expiredDMC",
                             "expiredCard", "dashboard"})
        pages[page] = {{"base", "site"}, {"path", std::string("/{language}/") + page}};
    pages["join"] = {{"base", "registration"}, {"path", "/{language}/join"}};
    pages["register"] = {{"base", "registration"}, {"path", "/{language}/register"}};
    d["webPages"] = pages;
    // The pass-package test reads this template.
    d["passTemplate"] = {{"formatVersion", 1}, {"passTypeIdentifier", "pass.test"}, {"teamIdentifier", "TEAM"}, {"organizationName", "Org"},
                         {"description", "Card"}, {"barcodeFormat", "PKBarcodeFormatQR"}, {"barcodeEncoding", "iso-8859-1"}};
    // No members or tokens; the tests supply their own records.
    d["members"] = json::array();
    d["offerTokens"] = {{"tokens", json::array()}};
    d["faq/en"] = {{"categories", json::array({{{"code", "GEN"}, {"title", "General"}, {"sortOrder", 1}}})},
                   {"items", json::array({{{"question", "Q?"}, {"answer", "A."}, {"categoryCode", "GEN"}, {"sortOrder", 1}}})}};
    return d;
}

void writeSource(const std::filesystem::path& root, const std::map<std::string, json>& documents)
{
    // Each document is written compactly with `dump()`, to a file named after its map key.
    for (const auto& [name, content] : documents)
        writeText(root / (name + ".json"), content.dump());
    // Placed so that the lounge image url "lounges/a.png" resolves under pictures/.
    writeText(root / "pictures" / "lounges" / "a.png", "PNG-A");
}

// `levels` opening brackets followed by as many closing ones, so 3 gives "[[[]]]" and the text is
// always 2 × `levels` characters long.
std::string nestedLists(std::size_t levels)
{
    return std::string(levels, '[') + std::string(levels, ']');
}

} // namespace external::testing
