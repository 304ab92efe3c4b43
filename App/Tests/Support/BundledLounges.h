/*
 * Parses the bundled airports, terminals and lounges files once, at construction, and answers
 * lookups by linear scans over that JSON. install points the airport, lounge, picture and image
 * handlers of the fake services at these lookups; the handlers capture this, so the object must
 * outlive the services' use of them. An unknown airport or terminal code throws when the handler
 * is called, an unknown lounge yields an observable that never emits, and a missing picture file
 * yields an error observable.
 */
#pragma once

#include "App/Tests/Navigator/Entities.h"

#include "Domain/Entity/Image.h"
#include "Domain/Testing/FakeServices.h"

#include "Foundation/Data.h"
#include "Foundation/URL.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef VELTORA_AIRPORTS_JSON
#error "the bundled data set lies beside VELTORA_AIRPORTS_JSON"
#endif

namespace app::testing {

// The bundled data set's airports, terminals, lounges and lounge pictures, served through the
// fake services as the data services would serve them: current value at once.
class BundledLounges {
public:
    // Each file is parsed here; a file that cannot be read gives parse empty input, which throws,
    // so a bad data set fails at construction.
    BundledLounges()
        : airports_(read("airports.json")), terminals_(read("terminals.json")), lounges_(read("lounges.json"))
    {
    }

    static std::filesystem::path folder()
    {
        // The data set is the "bundled" folder beside the folder that holds VELTORA_AIRPORTS_JSON.
        return std::filesystem::path(VELTORA_AIRPORTS_JSON).parent_path() / "bundled";
    }

    domain::Airport airport(const std::string& code) const
    {
        // The first entry with a matching code wins; missing texts become empty strings.
        for (const auto& a : airports_)
            if (a.at("code") == code)
                return domain::Airport(code, text(a, "name"), text(a, "city"), text(a, "country"), true, true);
        // Through install, this throws while the handler builds its observable, not as an error
        // inside the stream.
        throw std::runtime_error("no airport " + code);
    }
    domain::Terminal terminal(const std::string& code) const
    {
        for (const auto& t : terminals_)
            if (t.at("code") == code)
                return domain::Terminal(code, text(t, "name"), text(t, "airportCode"));
        throw std::runtime_error("no terminal " + code);
    }
    // The lounges of an airport, or of one of its terminals.
    std::vector<domain::Lounge> lounges(const std::string& airportCode,
                                        const std::optional<std::string>& terminalCode = std::nullopt) const
    {
        std::vector<domain::Lounge> found;
        for (const auto& l : lounges_) {
            const auto terminal = text(l, "terminalCode");
            // A lounge with a missing or null terminalCode reads as an empty string, so it matches
            // only when no terminal code is given.
            if (l.at("airportCode") == airportCode && (!terminalCode || terminal == *terminalCode))
                found.push_back(lounge(l));
        }
        return found;
    }

    // Airports, terminals, lounges and pictures answer from the bundled data.
    void install(domain::testing::FakeServicesProvider& services) const
    {
        services.airports->onAirport = [this](const std::string& code) {
            return rx::Observable<domain::Airport>::just(airport(code));
        };
        services.airports->onTerminal = [this](const std::string& code) {
            return rx::Observable<domain::Terminal>::just(terminal(code));
        };
        // An unknown code gives never(), so a subscriber waits with no value and no error.
        services.airports->onLounge = [this](const std::string& code) {
            for (const auto& l : lounges_)
                if (l.at("code") == code)
                    return rx::Observable<domain::Lounge>::just(lounge(l));
            return rx::Observable<domain::Lounge>::never();
        };
        services.airports->onLoungesAtAirport = [this](const domain::Airport& at) {
            return rx::Observable<std::vector<domain::Lounge>>::just(lounges(at.code()));
        };
        services.airports->onLoungesInTerminal = [this](const domain::Terminal& in) {
            return rx::Observable<std::vector<domain::Lounge>>::just(lounges(in.airportCode(), in.code()));
        };
        // Every image of every lounge with the code is collected; an empty or missing url gives an
        // image with no URL, and a missing sortOrder counts as 0.
        services.airports->onLoungeImages = [this](const std::string& code) {
            std::vector<domain::Image> images;
            for (const auto& l : lounges_)
                if (l.at("code") == code)
                    for (const auto& image : l.at("images")) {
                        const auto address = text(image, "url");
                        images.emplace_back(address.empty() ? std::nullopt : foundation::URL::fromString(address),
                                            code, image.value("sortOrder", std::int64_t(0)));
                    }
            return rx::Observable<std::vector<domain::Image>>::just(images);
        };
        services.images->onData = [](const foundation::URL& url) {
            // Picture files are looked up by the URL's path under the data set's pictures folder.
            const auto bytes = foundation::Data::contentsOfFile(folder() / "pictures" / url.path());
            return bytes ? rx::Observable<foundation::Data>::just(*bytes)
                         : rx::Observable<foundation::Data>::error(std::make_exception_ptr(std::runtime_error("no file")));
        };
    }

private:
    static nlohmann::json read(const std::string& name)
    {
        std::ifstream file(folder() / name);
        return nlohmann::json::parse(file);
    }
    // The text under `key`; empty when it is missing or null.
    static std::string text(const nlohmann::json& object, const char* key)
    {
        // An absent key and a JSON null both give an empty string; a value of any other non-string
        // type makes get throw.
        const auto found = object.find(key);
        return found == object.end() || found->is_null() ? std::string() : found->get<std::string>();
    }
    static domain::Lounge lounge(const nlohmann::json& l)
    {
        std::vector<domain::LoungeFacility> facilities;
        // Facility codes that fromRawValue does not recognise are dropped.
        for (const auto& code : l.at("facilities"))
            if (auto facility = domain::LoungeFacility::fromRawValue(code.get<std::string>()))
                facilities.push_back(*facility);
        // An empty text means no terminal, so a missing, null or empty terminalCode all give
        // nullopt.
        const auto terminal = text(l, "terminalCode");
        return domain::Lounge(text(l, "code"), text(l, "name"), text(l, "airportCode"),
                              terminal.empty() ? std::nullopt : std::optional<std::string>(terminal),
                              text(l, "location"), text(l, "conditions"), text(l, "additionalInformation"),
                              text(l, "openingHours"), facilities);
    }

    nlohmann::json airports_;
    nlohmann::json terminals_;
    nlohmann::json lounges_;
};

}  // namespace app::testing
