/*
 * Tests the offers use case for an airport or a terminal. It covers the requests made at
 * construction, how delivered lists follow the sign-in state, how categories filter them, and how
 * an offer's picture is picked. The rig routes both the airport and the terminal offer requests to
 * one publish subject, so each test pushes lists by hand with rig.offers.onNext. Sign-in and
 * sign-out are driven through the fake authentication state. Delivered lists are compared as
 * comma-joined offer identifiers through offerIds.
 */
#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/Builders.h"
#include "Domain/UseCase/FetchOffersForAirportOrTerminalUseCase.h"

namespace domain {
namespace {

using test::airport;
using test::offerData;
using test::offerImage;
using test::signedIn;
using Offers = std::vector<OfferData>;
using Strings = std::vector<std::string>;
using OffersUseCase = FetchOffersForAirportOrTerminalUseCase;

struct OffersRig {
    OffersRig() {
        // Both kinds of place return the same subject, so one rig serves airport and terminal
        // tests. A PublishSubject gives subscribers only the lists sent after they subscribe.
        services->offers->onOffersDataAtAirport = [this](const std::string&) { return offers.asObservable(); };
        services->offers->onOffersDataInTerminal = [this](const std::string&) { return offers.asObservable(); };
        test::answerBytesWithTheAddress(*services->images);
    }

    // Each call pushes one more state, so calling it twice delivers two signed-in states.
    void signIn() { services->authentication->state.onNext(signedIn); }
    void signOut() { services->authentication->state.onNext(AuthenticationState::inauthenticated()); }

    std::shared_ptr<testing::FakeServicesProvider> services = std::make_shared<testing::FakeServicesProvider>();
    rx::PublishSubject<Offers> offers;
};

// Turns each delivered list into one string of comma-joined identifiers, so an empty list still
// shows as one "" entry.
std::vector<std::string> offerIds(const std::vector<Offers>& lists) {
    std::vector<std::string> ids;
    for (const auto& list : lists) {
        ids.push_back(test::codes(list, [](const OfferData& o) { return o.offer().offerId(); }));
    }
    return ids;
}

TEST(FetchOffersForAirportOrTerminalUseCaseTests, AsksForThePlacesAirportAndOffers) {
    OffersRig rig;
    const OffersUseCase atAirport(EitherAirportOrTerminal::airport(airport("LHR")), rig.services);
    // For an airport the use case asks for the sign-in state, the airport, and the airport's
    // offers, in this order.
    EXPECT_EQ(rig.services->log->calls(), (Strings{"auth.authenticationStateUpdates", "airports.airport(LHR)",
                                                   "offers.offersDataAtAirport(LHR)"}));
    // An airport place has no terminal, so one nullopt is delivered.
    EXPECT_EQ(test::record(atAirport.terminal())->elements, std::vector<std::optional<Terminal>>{std::nullopt});

    rig.services->log->clear();
    const OffersUseCase inTerminal(EitherAirportOrTerminal::terminal(test::terminal("T5", "LGW")), rig.services);
    // For a terminal it asks for the terminal's airport LGW and for the offers by the terminal
    // code T5.
    EXPECT_EQ(rig.services->log->calls(), (Strings{"auth.authenticationStateUpdates", "airports.airport(LGW)",
                                                   "offers.offersDataInTerminal(T5)"}));
    EXPECT_EQ(test::record(inTerminal.terminal())->elements,
              std::vector<std::optional<Terminal>>{test::terminal("T5", "LGW")});
}

// Offers reach only a signed-in member: nothing at all, not even an empty list, while signed out.
TEST(FetchOffersForAirportOrTerminalUseCaseTests, OffersFollowTheSignInStateAndTheLatestList) {
    OffersRig rig;
    const OffersUseCase useCase(EitherAirportOrTerminal::airport(airport("LHR")), rig.services);
    const auto all = test::record(useCase.offersData());
    const auto spa = test::record(useCase.offersTupleData("Spa"));

    rig.offers.onNext({offerData("R1"), offerData("S1", OfferCategory::spa)});
    // The list sent while signed out is held back.
    EXPECT_TRUE(all->elements.empty());
    rig.signIn();
    rig.signIn();  // every further signed-in state delivers the latest list again
    rig.signOut();
    rig.offers.onNext({offerData("S2", OfferCategory::spa)});
    rig.signIn();
    rig.offers.onNext({});
    // Trace: the first sign-in delivers R1,S1 and the second delivers it again. Sign-out delivers
    // nothing, and S2 sent while signed out waits until the next sign-in. The empty list sent
    // while signed in is delivered as "".
    EXPECT_EQ(offerIds(all->elements), (Strings{"R1,S1", "R1,S1", "S2", ""}));
    // The spa filter yields one list for each delivery, reduced to its spa offers.
    EXPECT_EQ(offerIds(spa->elements), (Strings{"S1", "S1", "S2", ""}));
}

TEST(FetchOffersForAirportOrTerminalUseCaseTests, UnknownOffersNeverShownAndCategoriesChosenByExactRawValue) {
    OffersRig rig;
    // Signed in before the use case is built, and offers still flow as soon as a list arrives.
    rig.signIn();
    const OffersUseCase useCase(EitherAirportOrTerminal::airport(airport("LHR")), rig.services);
    // The unknown-category offer U1 is absent from every list, even the unfiltered one.
    const Offers delivered = {offerData("D1", OfferCategory::dining), offerData("U1", OfferCategory::unknown),
                              offerData("R1"), offerData("D2", OfferCategory::dining)};
    struct CategoryCase {
        std::string category;
        std::string expected;
    };
    // Categories match only by exact text, so a different case or a trailing space gives an empty
    // list, and so does "Unknown".
    const std::vector<CategoryCase> cases = {
        {"Dining", "D1,D2"}, {"Retail", "R1"}, {"Spa", ""}, {"Unknown", ""}, {"dining", ""}, {"Dining ", ""},
    };
    std::vector<std::shared_ptr<test::Recording<Offers>>> recordings;
    // Every recording subscribes before the single list is sent, because the subject does not
    // replay.
    for (const auto& c : cases) recordings.push_back(test::record(useCase.offersTupleData(c.category)));
    const auto all = test::record(useCase.offersData());
    rig.offers.onNext(delivered);
    EXPECT_EQ(offerIds(all->elements), Strings{"D1,R1,D2"});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].category);
        EXPECT_EQ(offerIds(recordings[i]->elements), Strings{cases[i].expected});
    }
}

TEST(FetchOffersForAirportOrTerminalUseCaseTests, PictureIsTheFirstListedWithAnAddress) {
    struct PictureCase {
        std::string name;
        std::vector<OfferImage> pictures;
        Strings expectedBytes;
        bool fails;
    };
    // Unlike in offer details, here the first picture with an address wins. Empty addresses and
    // text that is not an address are skipped, and priorities are ignored.
    const std::vector<PictureCase> cases = {
        {"skips pictures without an address, ignores priorities",
         {offerImage("", 0), offerImage("https://img.test/a", 9), offerImage("https://img.test/b", 0)},
         {"https://img.test/a"},
         false},
        {"empty list", {}, {}, true},
        {"no address at all", {offerImage("not an address"), offerImage("")}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OffersRig rig;
        rig.services->offers->onOfferImages = [&](const std::string&) {
            return rx::Observable<std::vector<OfferImage>>::just(c.pictures);
        };
        const OffersUseCase useCase(EitherAirportOrTerminal::airport(airport("LHR")), rig.services);
        const auto bytes = test::record(useCase.dataForImage("O7"));
        Strings texts;
        for (const auto& data : bytes->elements) texts.push_back(data.toString());
        EXPECT_EQ(texts, c.expectedBytes);
        EXPECT_EQ(test::errorAs<OffersUseCase::Error>(bytes->error).has_value(), c.fails);
        // Pictures are requested once per call, by the offer identifier given to dataForImage.
        EXPECT_EQ(rig.services->log->count("offers.offerImages(O7)"), 1u);
    }
}

}  // namespace
}  // namespace domain
