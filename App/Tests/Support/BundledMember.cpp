/*
 * Reads the lounges, terminals, airports and members files of a bundled data set into maps keyed
 * by code, collects the named member's visits, then installs fake service handlers that answer
 * from copies of those maps and signs in a profile built from memberProfile(true). Each lookup
 * gives an error observable for an unknown code. Any read or parse failure, a bad visit date or a
 * member without visits throws before anything is installed.
 */
#include "App/Tests/Support/BundledMember.h"

#include "App/Tests/Navigator/Entities.h"

#include "Foundation/Calendar.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <stdexcept>

namespace app::testing {

namespace {

nlohmann::json read(const std::string& path)
{
    std::ifstream file(path);
    // A file that cannot be opened is reported with its path instead of as a parse failure.
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return nlohmann::json::parse(file);
}

// "2019-09-09T11:45:00Z"
foundation::Date isoDate(const std::string& text)
{
    // A fixed POSIX locale and UTC keep parsing independent of the machine's settings; the pattern
    // matches the example above.
    const auto date =
        foundation::DateFormatter("yyyy-MM-dd'T'HH:mm:ss'Z'", foundation::Region{"en_US_POSIX", "UTC"}).date(text);
    if (!date)
        throw std::runtime_error("not a date: " + text);
    return *date;
}

template <class T>
rx::Observable<T> answer(const std::map<std::string, T>& known, const std::string& code)
{
    const auto found = known.find(code);
    // An unknown code gives an error observable, so a subscriber hears of it at once instead of
    // waiting.
    if (found == known.end())
        return rx::Observable<T>::error(std::make_exception_ptr(std::runtime_error("unknown " + code)));
    return rx::Observable<T>::just(found->second);
}

}  // namespace

void serveBundledMember(domain::testing::FakeServicesProvider& services, const std::string& bundleFolder,
                        const std::string& username)
{
    std::map<std::string, domain::Lounge> lounges;
    std::map<std::string, std::vector<domain::Image>> pictures;
    for (const auto& l : read(bundleFolder + "/lounges.json")) {
        const auto code = l.at("code").get<std::string>();
        std::optional<std::string> terminal;
        // The key must exist, since at throws; a null value leaves the lounge without a terminal.
        if (!l.at("terminalCode").is_null())
            terminal = l.at("terminalCode").get<std::string>();
        // Only code, name, airport and terminal are filled; the other texts are empty and there
        // are no facilities. On a repeated code emplace keeps the first lounge.
        lounges.emplace(code, domain::Lounge(code, l.at("name"), l.at("airportCode"), terminal, "", "", "", "", {}));
        // operator[] adds the entry even for a lounge without images, so its pictures answer an
        // empty list and not an error.
        auto& images = pictures[code];
        for (const auto& image : l.at("images")) {
            const auto& url = image.at("url");
            images.emplace_back(url.is_null() ? std::nullopt : foundation::URL::fromString(url.get<std::string>()),
                                code, image.at("sortOrder").get<std::int64_t>());
        }
    }
    std::map<std::string, domain::Terminal> terminals;
    for (const auto& t : read(bundleFolder + "/terminals.json"))
        terminals.emplace(t.at("code"), domain::Terminal(t.at("code"), t.at("name"), t.at("airportCode")));
    std::map<std::string, domain::Airport> airports;
    for (const auto& a : read(bundleFolder + "/airports.json"))
        airports.emplace(a.at("code"),
                         domain::Airport(a.at("code"), a.at("name"), a.at("city"), a.at("country"), true, false));

    std::vector<domain::Visit> visits;
    bool onwardBilling = false;
    // Every entry with the username adds its visits, and onwardBilling comes from the last one; a
    // missing hasOnwardBilling counts as false.
    for (const auto& member : read(bundleFolder + "/members.json")) {
        if (member.at("username") != username)
            continue;
        onwardBilling = member.at("profile").value("hasOnwardBilling", false);
        for (const auto& v : member.at("visits"))
            visits.emplace_back(v.at("visitReference"), isoDate(v.at("visitDate")), isoDate(v.at("creationDate")),
                                v.at("loungeCode"), v.at("totalVisitors").get<std::int64_t>(),
                                v.at("memberChargeCurrency"), v.at("memberChargeFee").get<double>());
    }
    // Throws both for an unknown username and for a member whose visit list is empty.
    if (visits.empty())
        throw std::runtime_error("no visits for " + username);

    // Visits are pushed before sign-in, and updating completes at once without changing them.
    services.visitHistory->storedVisits.onNext(visits);
    services.visitHistory->onUpdate = [] { return rx::Completable::empty(); };
    // The maps and the folder are captured by value, so the handlers stay valid after this
    // function returns.
    services.airports->onLounge = [lounges](const std::string& code) { return answer(lounges, code); };
    services.airports->onLoungeImages = [pictures](const std::string& code) { return answer(pictures, code); };
    services.airports->onTerminal = [terminals](const std::string& code) { return answer(terminals, code); };
    services.airports->onAirport = [airports](const std::string& code) { return answer(airports, code); };
    services.images->onData = [bundleFolder](const foundation::URL& url) {
        auto data = foundation::Data::contentsOfFile(bundleFolder + "/pictures/" + url.path());
        if (!data)
            return rx::Observable<foundation::Data>::error(std::make_exception_ptr(std::runtime_error("no picture")));
        return rx::Observable<foundation::Data>::just(*data);
    };

    // Every field is copied from the base profile so that only the onward billing flag comes from
    // the data set.
    const auto base = memberProfile(true);
    services.authentication->state.onNext(domain::AuthenticationState::authenticated(
        domain::UserProfile(base.isDMCAvailable(), base.sourceCode(), base.title(), base.initial(), base.forename(),
                            base.surname(), base.email(), base.phoneNumber(), base.membershipNumber(),
                            base.membershipCreationDate(), base.membershipExpiryDate(), base.dmcBarcode(),
                            base.paymentCard(), base.hasOfferSetId(), onwardBilling, base.consumerType())));
}

}  // namespace app::testing
