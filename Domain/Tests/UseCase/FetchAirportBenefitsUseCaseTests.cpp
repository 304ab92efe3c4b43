#include <map>
#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/Builders.h"
#include "Domain/UseCase/FetchAirportBenefitsUseCase.h"

namespace domain {
namespace {

using test::lounge;
using test::offerData;
using test::signedIn;
using Lounges = std::vector<Lounge>;
using Offers = std::vector<OfferData>;
using Strings = std::vector<std::string>;
using Terminals = std::vector<Terminal>;

// Every service answers at once from these tables, keyed by code.
struct BenefitsRig {
    BenefitsRig() {
        auto& airports = *services->airports;
        airports.onAirport = [](const std::string& code) { return rx::Observable<Airport>::just(test::airport(code)); };
        airports.onTerminal = [](const std::string& code) {
            return rx::Observable<Terminal>::just(test::terminal(code));
        };
        airports.onTerminals = [this](const Airport& a) { return rx::Observable<Terminals>::just(terminalsOf[a.code()]); };
        airports.onLoungesAtAirport = [this](const Airport& a) {
            return rx::Observable<Lounges>::just(loungesAtAirport[a.code()]);
        };
        airports.onLoungesInTerminal = [this](const Terminal& t) {
            return rx::Observable<Lounges>::just(loungesInTerminal[t.code()]);
        };
        services->offers->onOffersDataAtAirport = [this](const std::string& code) {
            return rx::Observable<Offers>::just(offersAtAirport[code]);
        };
        services->offers->onOffersDataInTerminal = [this](const std::string& code) {
            return rx::Observable<Offers>::just(offersInTerminal[code]);
        };
    }

    void signIn() { services->authentication->state.onNext(signedIn); }
    FetchAirportBenefitsUseCase useCase() const { return FetchAirportBenefitsUseCase(services); }

    std::shared_ptr<testing::FakeServicesProvider> services = std::make_shared<testing::FakeServicesProvider>();
    std::map<std::string, Terminals> terminalsOf;
    std::map<std::string, Lounges> loungesAtAirport, loungesInTerminal;
    std::map<std::string, Offers> offersAtAirport, offersInTerminal;
};

std::string benefitLoungeCodes(const Lounges& lounges)
{
    return test::codes(lounges, [](const Lounge& l) { return l.code(); });
}
std::string benefitOfferIds(const Offers& offers)
{
    return test::codes(offers, [](const OfferData& o) { return o.offer().offerId(); });
}
std::string describe(const AirportBenefits& benefits) {
    return benefits.airport().code() +
           " terminals=" + test::codes(benefits.terminals(), [](const Terminal& t) { return t.code(); }) +
           " lounges=" + benefitLoungeCodes(benefits.lounges()) + " offers=" + benefitOfferIds(benefits.offersData());
}
std::string describe(const TerminalBenefits& benefits) {
    return benefits.terminal().code() + " lounges=" + benefitLoungeCodes(benefits.lounges()) +
           " offers=" + benefitOfferIds(benefits.offersData());
}
template <typename T>
Strings described(const std::vector<T>& values) {
    Strings lines;
    for (const auto& value : values) lines.push_back(describe(value));
    return lines;
}

const OfferData unknownOffer = offerData("U1", OfferCategory::unknown);

TEST(FetchAirportBenefitsUseCaseTests, AirportKeepsTerminalsWithALoungeOrAShownOffer) {
    struct AirportCase {
        std::string name;
        bool signedIn;
        Terminals terminals;
        std::map<std::string, Lounges> loungesInTerminal;
        std::map<std::string, Offers> offersInTerminal;
        std::string expected;
    };
    const std::vector<AirportCase> cases = {
        {"no terminals", true, {}, {}, {}, "LHR terminals= lounges=L1,L2 offers=D1,R1"},
        {"only the second of three terminals has a lounge",
         true,
         {test::terminal("T1"), test::terminal("T2"), test::terminal("T3")},
         {{"T2", {lounge("L5")}}},
         {},
         "LHR terminals=T2 lounges=L1,L2 offers=D1,R1"},
        {"signed out: no offers, and a terminal with offers only is not kept",
         false,
         {test::terminal("T1"), test::terminal("T2")},
         {{"T2", {lounge("L5")}}},
         {{"T1", {offerData("R7")}}},
         "LHR terminals=T2 lounges=L1,L2 offers="},
        {"signed in: a terminal with a shown offer is kept",
         true,
         {test::terminal("T1"), test::terminal("T2")},
         {},
         {{"T1", {offerData("R7")}}},
         "LHR terminals=T1 lounges=L1,L2 offers=D1,R1"},
        {"an unknown offer alone keeps no terminal", true, {test::terminal("T1")}, {}, {{"T1", {unknownOffer}}},
         "LHR terminals= lounges=L1,L2 offers=D1,R1"},
        {"service order kept",
         true,
         {test::terminal("T3"), test::terminal("T1"), test::terminal("T2")},
         {{"T1", {lounge("L6")}}, {"T2", {lounge("L7")}}, {"T3", {lounge("L8")}}},
         {},
         "LHR terminals=T3,T1,T2 lounges=L1,L2 offers=D1,R1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BenefitsRig rig;
        if (c.signedIn) rig.signIn();
        rig.terminalsOf["LHR"] = c.terminals;
        rig.loungesAtAirport["LHR"] = {lounge("L1"), lounge("L2")};
        rig.offersAtAirport["LHR"] = {offerData("D1", OfferCategory::dining), unknownOffer, offerData("R1")};
        rig.loungesInTerminal = c.loungesInTerminal;
        rig.offersInTerminal = c.offersInTerminal;
        const auto benefits = test::record(rig.useCase().airportBenefits("LHR"));
        EXPECT_EQ(described(benefits->elements), Strings{c.expected});
        const auto terminalRequests = rig.services->log->callsStartingWith("airports.loungesInTerminal").size();
        EXPECT_EQ(terminalRequests, c.terminals.size());
    }
}

TEST(FetchAirportBenefitsUseCaseTests, TerminalDeliversItsLoungesAndShownOffersEvenWhenEmpty) {
    struct TerminalCase {
        std::string name;
        bool signedIn;
        Lounges lounges;
        Offers offers;
        std::string expected;
    };
    const std::vector<TerminalCase> cases = {
        {"nothing at all", true, {}, {}, "T1 lounges= offers="},
        {"signed out: offers hidden", false, {}, {offerData("R1")}, "T1 lounges= offers="},
        {"signed in: unknown offers hidden", true, {lounge("L5")}, {unknownOffer, offerData("R1")},
         "T1 lounges=L5 offers=R1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BenefitsRig rig;
        if (c.signedIn) rig.signIn();
        rig.loungesInTerminal["T1"] = c.lounges;
        rig.offersInTerminal["T1"] = c.offers;
        const auto benefits = test::record(rig.useCase().terminalBenefits("T1"));
        EXPECT_EQ(described(benefits->elements), Strings{c.expected});
        EXPECT_FALSE(benefits->error);
    }
}

// The use case may go once a stream is made; the stream asks for what it needs as values arrive.
TEST(FetchAirportBenefitsUseCaseTests, AsksForEachInputOnceInOrder) {
    BenefitsRig rig;
    rig.terminalsOf["LHR"] = {test::terminal("T1"), test::terminal("T2")};
    auto airportStream = rig.useCase().airportBenefits("LHR");
    EXPECT_EQ(rig.services->log->calls(), Strings{"airports.airport(LHR)"});
    const auto airport = test::record(airportStream);
    EXPECT_EQ(airport->elements.size(), 1u);
    EXPECT_EQ(rig.services->log->calls(),
              (Strings{"airports.airport(LHR)", "airports.terminals(LHR)", "airports.loungesAtAirport(LHR)",
                       "offers.offersDataAtAirport(LHR)", "auth.authenticationStateUpdates",
                       "airports.loungesInTerminal(T1)", "offers.offersDataInTerminal(T1)",
                       "airports.loungesInTerminal(T2)", "offers.offersDataInTerminal(T2)"}));

    rig.services->log->clear();
    auto terminalStream = rig.useCase().terminalBenefits("T1");
    EXPECT_EQ(rig.services->log->calls(), (Strings{"airports.terminal(T1)", "auth.authenticationStateUpdates"}));
    const auto terminal = test::record(terminalStream);
    EXPECT_EQ(terminal->elements.size(), 1u);
    EXPECT_EQ(rig.services->log->calls(),
              (Strings{"airports.terminal(T1)", "auth.authenticationStateUpdates", "airports.loungesInTerminal(T1)",
                       "offers.offersDataInTerminal(T1)"}));
}

// The airport's inputs are paired in order: a new sign-in state alone waits for new data.
TEST(FetchAirportBenefitsUseCaseTests, SignInChangeAloneGivesNoNewAirportBenefits) {
    BenefitsRig rig;
    rx::PublishSubject<Terminals> terminals;
    rx::PublishSubject<Lounges> lounges;
    rx::PublishSubject<Offers> offers;
    rig.services->airports->onTerminals = [&](const Airport&) { return terminals.asObservable(); };
    rig.services->airports->onLoungesAtAirport = [&](const Airport&) { return lounges.asObservable(); };
    rig.services->offers->onOffersDataAtAirport = [&](const std::string&) { return offers.asObservable(); };
    const auto benefits = test::record(rig.useCase().airportBenefits("LHR"));

    const auto deliverData = [&] {
        terminals.onNext({});
        lounges.onNext({lounge("L1")});
        offers.onNext({offerData("R1")});
    };
    deliverData();
    rig.signIn();
    EXPECT_EQ(described(benefits->elements), Strings{"LHR terminals= lounges=L1 offers="});
    deliverData();
    EXPECT_EQ(described(benefits->elements),
              (Strings{"LHR terminals= lounges=L1 offers=", "LHR terminals= lounges=L1 offers=R1"}));
}

// A terminal's lounges and offers are paired; each new pair recombines with the other terminals'.
TEST(FetchAirportBenefitsUseCaseTests, NewPairOfOneTerminalGivesNewAirportBenefits) {
    BenefitsRig rig;
    rig.terminalsOf["LHR"] = {test::terminal("T1"), test::terminal("T2")};
    std::map<std::string, rx::PublishSubject<Lounges>> lounges;
    std::map<std::string, rx::PublishSubject<Offers>> offers;
    rig.services->airports->onLoungesInTerminal = [&](const Terminal& t) { return lounges[t.code()].asObservable(); };
    rig.services->offers->onOffersDataInTerminal = [&](const std::string& c) { return offers[c].asObservable(); };
    const auto benefits = test::record(rig.useCase().airportBenefits("LHR"));

    lounges["T1"].onNext({lounge("L5")});
    offers["T1"].onNext({});
    EXPECT_TRUE(benefits->elements.empty());  // T2 has delivered nothing yet
    lounges["T2"].onNext({});
    offers["T2"].onNext({});
    lounges["T2"].onNext({lounge("L6")});
    EXPECT_EQ(described(benefits->elements), Strings{"LHR terminals=T1 lounges= offers="});
    offers["T2"].onNext({});
    EXPECT_EQ(described(benefits->elements),
              (Strings{"LHR terminals=T1 lounges= offers=", "LHR terminals=T1,T2 lounges= offers="}));

    const auto failure = test::serviceFailure();
    offers["T1"].onError(failure);
    EXPECT_EQ(benefits->error, failure);
}

}  // namespace
}  // namespace domain
