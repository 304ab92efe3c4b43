#include <map>
#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Domain/UseCase/VisitHistoryUseCase.h"
#include "Rx/Rx.h"

namespace domain {
namespace {

using test::errorAs;
using test::record;
using test::serviceFailure;
using Strings = std::vector<std::string>;

const auto morning = foundation::Date::fromTimeIntervalSinceReferenceDate(800000000);  // a 09:00
const auto evening = morning + 9 * 3600.0;

Visit visitTo(std::string loungeCode, foundation::Date when, double fee = 0) {
    return Visit("REF-" + loungeCode, when, when, std::move(loungeCode), 1, "GBP", fee);
}

Lounge lounge(std::string code, std::string name, std::string airportCode, std::optional<std::string> terminalCode) {
    return Lounge(std::move(code), std::move(name), std::move(airportCode), std::move(terminalCode), "", "", "", "", {});
}

Image picture(const std::string& address) {
    return Image(address.empty() ? std::nullopt : foundation::URL::fromString(address), "L", 0);
}

// A small world of airports, terminals and lounges; anything else fails to be fetched.
struct VisitRig : test::ServicesRig {
    VisitRig() {
        auto& airports = *services->airports;
        airports.onLounge = [this](const std::string& code) { return lookUp(lounges, code); };
        airports.onAirport = [this](const std::string& code) { return lookUp(airportsByCode, code); };
        airports.onTerminal = [this](const std::string& code) { return lookUp(terminals, code); };
        airports.onLoungeImages = [this](const std::string& code) {
            return rx::Observable<std::vector<Image>>::just(pictures[code]);
        };
        services->images->onData = [](const foundation::URL& url) {
            return rx::Observable<foundation::Data>::just(foundation::Data::fromString(url.absoluteString()));
        };
    }

    template <typename T>
    static rx::Observable<T> lookUp(const std::map<std::string, T>& known, const std::string& code) {
        const auto found = known.find(code);
        if (found == known.end()) return rx::Observable<T>::error(serviceFailure());
        return rx::Observable<T>::just(found->second);
    }

    std::map<std::string, Lounge> lounges{
        {"BER-A", lounge("BER-A", "A Lounge", "BER", "T1")},
        {"BER-B", lounge("BER-B", "B Lounge", "BER", std::nullopt)},
        {"ATH-Z", lounge("ATH-Z", "Z Lounge", "ATH", "T9")},  // T9 cannot be fetched
        {"NOWHERE", lounge("NOWHERE", "Lost Lounge", "XXX", std::nullopt)},
    };
    std::map<std::string, Airport> airportsByCode{
        {"BER", Airport("BER", "Berlin", "Berlin", "Germany", true, false)},
        {"ATH", Airport("ATH", "Athens", "Athens", "Greece", true, false)},
    };
    std::map<std::string, Terminal> terminals{{"T1", Terminal("T1", "Terminal 1", "BER")}};
    std::map<std::string, std::vector<Image>> pictures;
};

struct Expected {
    std::string lounge;
    std::optional<std::string> terminal;
    std::string airport;
};

std::vector<Expected> described(const std::vector<VisitHistoryItem>& items) {
    std::vector<Expected> out;
    for (const auto& item : items) out.push_back({item.loungeName(), item.terminalName(), item.airportName()});
    return out;
}

bool operator==(const Expected& a, const Expected& b) {
    return a.lounge == b.lounge && a.terminal == b.terminal && a.airport == b.airport;
}

void PrintTo(const Expected& e, std::ostream* os) {
    *os << e.lounge << "/" << e.terminal.value_or("-") << "/" << e.airport;
}

TEST(VisitHistoryUseCaseTests, NewestFirstThenByAirportNameThenByLoungeName) {
    VisitRig rig;
    rig.services->visitHistory->storedVisits.onNext({
        visitTo("BER-B", morning),
        visitTo("BER-A", evening),
        visitTo("ATH-Z", morning),
        visitTo("BER-A", morning),
        visitTo("MISSING", morning),
    });
    VisitHistoryUseCase useCase(rig.services);
    const auto history = record(useCase.visitHistory());

    ASSERT_EQ(history->elements.size(), 1u);
    EXPECT_EQ(described(history->elements[0]), (std::vector<Expected>{
                                                   {"A Lounge", "Terminal 1", "Berlin"},     // evening
                                                   {"Unknown Lounge", std::nullopt, ""},     // no airport name
                                                   {"Z Lounge", std::nullopt, "Athens"},     // terminal fails
                                                   {"A Lounge", "Terminal 1", "Berlin"},
                                                   {"B Lounge", std::nullopt, "Berlin"},     // no terminal
                                               }));
    EXPECT_EQ(history->elements[0][0].visit(), visitTo("BER-A", evening));
    EXPECT_FALSE(history->completed) << "follows the visits";
}

TEST(VisitHistoryUseCaseTests, NamesThatCannotBeFetchedFallBack) {
    struct Case {
        std::string loungeCode;
        Expected expected;
        Strings terminalCalls;
    };
    for (const auto& [loungeCode, expected, terminalCalls] : {
             Case{"MISSING", {"Unknown Lounge", std::nullopt, ""}, {}},
             Case{"NOWHERE", {"Lost Lounge", std::nullopt, ""}, {}},
             Case{"ATH-Z", {"Z Lounge", std::nullopt, "Athens"}, {"airports.terminal(T9)"}},
             Case{"BER-B", {"B Lounge", std::nullopt, "Berlin"}, {}},
             Case{"BER-A", {"A Lounge", "Terminal 1", "Berlin"}, {"airports.terminal(T1)"}},
         }) {
        VisitRig rig;
        VisitHistoryUseCase useCase(rig.services);
        const auto item = record(useCase.visitHistoryItem(visitTo(loungeCode, morning)));
        ASSERT_EQ(item->elements.size(), 1u) << loungeCode;
        EXPECT_EQ(described(item->elements), std::vector<Expected>{expected});
        EXPECT_EQ(rig.services->log->callsStartingWith("airports.terminal"), terminalCalls);
        EXPECT_FALSE(item->error);
    }
}

TEST(VisitHistoryUseCaseTests, ThePictureIsTheFirstWithAnAddressFetchedOnlyWhenAsked) {
    struct Case {
        std::vector<Image> pictures;
        std::optional<std::string> bytes;  // none: noImageAvailable
    };
    for (const auto& [pictures, bytes] : {
             Case{{picture(""), picture("https://img/a"), picture("https://img/b")}, "https://img/a"},
             Case{{}, std::nullopt},
             Case{{picture(""), picture("")}, std::nullopt},
         }) {
        VisitRig rig;
        rig.pictures["BER-A"] = pictures;
        VisitHistoryUseCase useCase(rig.services);
        const auto item = record(useCase.visitHistoryItem(visitTo("BER-A", morning)));
        ASSERT_EQ(item->elements.size(), 1u) << "the item comes whatever the picture";
        EXPECT_EQ(rig.count("images.data(https://img/a)"), 0u);

        const auto data = record(item->elements[0].imageData());
        if (bytes) {
            EXPECT_EQ(data->elements, std::vector<foundation::Data>{foundation::Data::fromString(*bytes)});
        } else {
            const auto error = errorAs<VisitHistoryUseCase::Error>(data->error);
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->errorCase(), VisitHistoryUseCase::ErrorCase::noImageAvailable);
        }
    }
}

TEST(VisitHistoryUseCaseTests, EachLoungeIsLookedUpOnceAndItsChangeReachesAllItsVisits) {
    VisitRig rig;
    std::map<std::string, rx::BehaviorSubject<Lounge>> live;
    for (const auto& code : {"BER-A", "BER-B"}) live.emplace(code, rx::BehaviorSubject<Lounge>(rig.lounges.at(code)));
    rig.services->airports->onLounge = [&](const std::string& code) { return live.at(code).asObservable(); };
    rig.pictures["BER-A"] = {picture("https://img/a")};
    const auto again = Visit("REF-AGAIN", morning, morning, "BER-A", 2, "GBP", 0);
    rig.services->visitHistory->storedVisits.onNext({visitTo("BER-A", evening), visitTo("BER-B", evening), again});
    VisitHistoryUseCase useCase(rig.services);
    const auto history = record(useCase.visitHistory());

    EXPECT_EQ(rig.count("airports.lounge(BER-A)"), 1u);
    EXPECT_EQ(rig.count("airports.loungeImages(BER-A)"), 1u);
    EXPECT_EQ(rig.count("airports.airport(BER)"), 2u) << "one per lounge, not per visit";
    ASSERT_EQ(history->elements.size(), 1u);
    EXPECT_EQ(described(history->elements[0]), (std::vector<Expected>{{"A Lounge", "Terminal 1", "Berlin"},
                                                                      {"B Lounge", std::nullopt, "Berlin"},
                                                                      {"A Lounge", "Terminal 1", "Berlin"}}));

    // A new list once every lounge of the list has a further value; both of A's visits follow.
    live.at("BER-A").onNext(lounge("BER-A", "A Lounge Renamed", "BER", "T1"));
    EXPECT_EQ(history->elements.size(), 1u);
    live.at("BER-B").onNext(rig.lounges.at("BER-B"));
    ASSERT_GE(history->elements.size(), 2u);
    const auto& latest = history->elements.back();
    EXPECT_EQ(described(latest), (std::vector<Expected>{{"A Lounge Renamed", "Terminal 1", "Berlin"},
                                                        {"B Lounge", std::nullopt, "Berlin"},
                                                        {"A Lounge Renamed", "Terminal 1", "Berlin"}}));
    EXPECT_EQ(latest[2].visit(), again);

    // Each row's picture is fetched when that row asks for it.
    EXPECT_EQ(record(latest[0].imageData())->elements.size(), 1u);
    EXPECT_EQ(record(latest[2].imageData())->elements.size(), 1u);
    EXPECT_EQ(rig.count("images.data(https://img/a)"), 2u);
}

TEST(VisitHistoryUseCaseTests, AnEmptyListOfVisitsAsksForNothing) {
    VisitRig rig;
    VisitHistoryUseCase useCase(rig.services);
    const auto history = record(useCase.visitHistory());
    EXPECT_EQ(history->elements, std::vector<std::vector<VisitHistoryItem>>{{}});
    EXPECT_TRUE(rig.services->log->callsStartingWith("airports.").empty());
}

// Visits that cannot be read are not "no visits": the screen tells the member.
TEST(VisitHistoryUseCaseTests, AFailureOfTheVisitsIsPassedOnAfterTheListsBeforeIt)
{
    VisitRig rig;
    rig.services->visitHistory->storedVisits.onNext({visitTo("BER-B", morning), visitTo("BER-A", evening)});
    VisitHistoryUseCase useCase(rig.services);
    const auto history = record(useCase.visitHistory());
    rig.services->visitHistory->storedVisits.onError(serviceFailure());

    ASSERT_EQ(history->elements.size(), 1u);
    EXPECT_EQ(described(history->elements[0]),
              (std::vector<Expected>{{"A Lounge", "Terminal 1", "Berlin"}, {"B Lounge", std::nullopt, "Berlin"}}));
    EXPECT_FALSE(history->completed);
    EXPECT_TRUE(history->error);
}

TEST(VisitHistoryUseCaseTests, AVisitWhoseLoungeNeverComesHoldsBackItsList) {
    VisitRig rig;
    rig.services->airports->onLounge = [&](const std::string& code) {
        if (code == "SILENT") return rx::Observable<Lounge>::empty();
        return VisitRig::lookUp(rig.lounges, code);
    };
    rig.services->visitHistory->storedVisits.onNext({visitTo("BER-A", morning), visitTo("SILENT", morning)});
    VisitHistoryUseCase useCase(rig.services);
    const auto history = record(useCase.visitHistory());
    EXPECT_TRUE(history->elements.empty());
    EXPECT_FALSE(history->error);
}

TEST(VisitHistoryUseCaseTests, TheHistoryIsMadeOnceAndEachSubscriptionRunsAnew) {
    VisitRig rig;
    rig.services->visitHistory->storedVisits.onNext({visitTo("BER-A", morning)});
    VisitHistoryUseCase useCase(rig.services);
    const auto first = useCase.visitHistory();
    const auto second = useCase.visitHistory();
    EXPECT_EQ(rig.count("visitHistory.visits"), 1u);

    const auto a = record(first);
    const auto b = record(second);
    EXPECT_EQ(rig.count("airports.lounge(BER-A)"), 2u);
    EXPECT_EQ(a->elements.size(), 1u);
    EXPECT_EQ(b->elements.size(), 1u);
}

TEST(VisitHistoryUseCaseTests, ItemsCompareNamesAndTheWholeVisitButNotThePicture) {
    const auto data = [](std::string text) {
        return rx::Observable<foundation::Data>::just(foundation::Data::fromString(text));
    };
    const VisitHistoryItem item(data("one"), "A Lounge", "T1", "Berlin", visitTo("BER-A", morning));
    EXPECT_EQ(item, VisitHistoryItem(data("two"), "A Lounge", "T1", "Berlin", visitTo("BER-A", morning)));
    EXPECT_FALSE(item == VisitHistoryItem(data("one"), "A Lounge", "T1", "Berlin", visitTo("BER-A", morning, 9.5)));
    EXPECT_FALSE(item == VisitHistoryItem(data("one"), "A Lounge", std::nullopt, "Berlin", visitTo("BER-A", morning)));
    EXPECT_FALSE(item == VisitHistoryItem(data("one"), "A Lounge", "T1", "Athens", visitTo("BER-A", morning)));
    EXPECT_FALSE(item == VisitHistoryItem(data("one"), "B Lounge", "T1", "Berlin", visitTo("BER-A", morning)));
}

TEST(VisitHistoryUseCaseTests, UpdatePassesTheServicesResultOn) {
    VisitRig rig;
    rig.services->visitHistory->onUpdate = [] { return rx::Completable::error(serviceFailure()); };
    VisitHistoryUseCase useCase(rig.services);
    const auto result = record(useCase.update().asObservable());
    EXPECT_TRUE(result->error);
    EXPECT_EQ(rig.count("visitHistory.update"), 1u);
}

}  // namespace
}  // namespace domain
