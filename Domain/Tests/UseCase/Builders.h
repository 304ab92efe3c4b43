#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Domain/Entity/Airport.h"
#include "Domain/Entity/Image.h"
#include "Domain/Entity/Lounge.h"
#include "Domain/Entity/OfferData.h"
#include "Domain/Entity/OfferImage.h"
#include "Domain/Entity/Terminal.h"
#include "Domain/Testing/FakeServices.h"
#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Rx/Testing/TestScheduler.h"

// Small values and helpers shared by the use-case tests.
namespace domain::test {

inline Airport airport(std::string code, std::string name = "Airport", std::string city = "City",
                       std::string country = "Country") {
    return Airport(std::move(code), std::move(name), std::move(city), std::move(country), true, true);
}

inline Terminal terminal(std::string code, std::string airportCode = "LHR") {
    return Terminal(std::move(code), "Terminal " + code, std::move(airportCode));
}

inline Lounge lounge(std::string code, std::string airportCode = "LHR",
                     std::optional<std::string> terminalCode = std::nullopt) {
    return Lounge(std::move(code), "Lounge", std::move(airportCode), std::move(terminalCode), "Airside", "", "",
                  "24h", {});
}

// A lounge picture; an empty address makes one without an address.
inline Image loungeImage(const std::string& address, std::int64_t sortOrder = 0) {
    return Image(address.empty() ? std::nullopt : foundation::URL::fromString(address), "L1", sortOrder);
}

inline OfferImage offerImage(const std::string& address, std::int64_t displayPriority = 0) {
    return OfferImage("img", address, "O1", displayPriority);
}

inline OfferData offerData(std::string offerId, OfferCategory category = OfferCategory::retail,
                           std::string outletId = "OUT1") {
    const foundation::Date date;
    return OfferData(OutletOffer(outletId, offerId, true),
                     Outlet(outletId, "1", "Outlet", std::nullopt, "LHR", "", "", ""),
                     Offer(std::move(offerId), "Title", "", {}, "1", {}, "", 10, category, date, date, true));
}

// The image service answers each address with its own text as the bytes, so that a test sees
// which picture was fetched.
inline void answerBytesWithTheAddress(testing::FakeDataService& images) {
    images.onData = [](const foundation::URL& address) {
        return rx::Observable<foundation::Data>::just(foundation::Data::fromString(address.absoluteString()));
    };
}

// A recorded stream as texts, "210 next(a,b)", "300 error", "300 completed", so that a test can
// compare the whole sequence at once.
template <typename T>
std::vector<std::string> timeline(const std::vector<rx::Recorded<rx::Event<T>>>& events,
                                  const std::function<std::string(const T&)>& describe) {
    std::vector<std::string> lines;
    for (const auto& recorded : events) {
        const auto& event = recorded.value;
        const std::string time = std::to_string(recorded.time) + " ";
        if (event.isNext()) {
            lines.push_back(time + "next(" + describe(*event.element()) + ")");
        } else if (event.isError()) {
            lines.push_back(time + "error");
        } else {
            lines.push_back(time + "completed");
        }
    }
    return lines;
}

// Codes joined with commas.
template <typename List, typename Code>
std::string codes(const List& list, Code code) {
    std::string text;
    for (const auto& element : list) text += (text.empty() ? "" : ",") + code(element);
    return text;
}

}  // namespace domain::test
