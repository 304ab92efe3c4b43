// The airport and terminal scene selectors: their ordered rules, case by case, over a fake of the
// benefits use case, and once over the real use case for the signed-in rule on offers.
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/SceneRecorder.h"
#include "App/UI/Navigator/SceneError.h"
#include "App/UI/Navigator/SceneSelectors.h"

#include "Domain/Testing/FakeServices.h"

#include "Rx/Disposables/DisposeBag.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using domain::AirportBenefits;
using domain::OfferCategory;
using domain::TerminalBenefits;
using namespace app::testing;

// Fake fetch use case: records each code asked for and returns whichever stream the test stored;
// both default to never, so an unset one emits nothing and never ends.
struct FakeBenefits final : domain::FetchAirportBenefitsUseCaseType {
    rx::Observable<AirportBenefits> airportBenefits(const std::string& code) const override
    {
        codes.push_back(code);
        return airport;
    }
    rx::Observable<TerminalBenefits> terminalBenefits(const std::string& code) const override
    {
        codes.push_back(code);
        return terminal;
    }
    rx::Observable<AirportBenefits> airport = rx::Observable<AirportBenefits>::never();
    rx::Observable<TerminalBenefits> terminal = rx::Observable<TerminalBenefits>::never();
    // Mutable so the const overrides can record each code.
    mutable std::vector<std::string> codes;
};

// Joins both selector types so one object can be seen through either of them; it adds nothing of
// its own.
struct Selector : app::AirportSceneSelectorType, app::TerminalSceneSelectorType {};

// Builds lounges named L1 to Ln, none for 0; lounges(2) gives L1 and L2.
std::vector<domain::Lounge> lounges(int count)
{
    std::vector<domain::Lounge> result;
    for (int i = 1; i <= count; ++i)
        result.push_back(lounge("L" + std::to_string(i)));
    return result;
}

// Offer n is named F followed by n and takes the nth category, so {spa, dining} gives F1 as spa
// and F2 as dining.
std::vector<domain::OfferData> offers(std::vector<OfferCategory> categories)
{
    std::vector<domain::OfferData> result;
    for (std::size_t i = 0; i < categories.size(); ++i)
        result.push_back(offerData("F" + std::to_string(i + 1), categories[i]));
    return result;
}

// Subscribes, keeps describe() of each scene and disposes when the bag goes out of scope, so only
// scenes emitted during subscribe are kept; the just, of and error streams here all emit at once.
// An error is stored only when a slot is passed.
std::vector<std::string> scenes(const rx::Observable<app::Scene>& stream, std::exception_ptr* error = nullptr)
{
    std::vector<std::string> result;
    rx::DisposeBag bag;
    stream
        .subscribe([&result](const app::Scene& scene) { result.push_back(describe(scene)); },
                   [error](std::exception_ptr e) {
                       if (error)
                           *error = e;
                   })
        .disposed(bag);
    return result;
}

const OfferCategory retail = OfferCategory::retail, spa = OfferCategory::spa, dining = OfferCategory::dining;

}  // namespace

TEST(AirportSceneSelectorTests, TheFirstRuleThatHoldsChoosesTheScene)
{
    struct Case {
        int terminals;
        int lounges;
        std::vector<OfferCategory> offers;
        std::string scene;
    };
    // Rows go from the first rule to the last: two or more terminals win even with lounges and
    // offers; with no terminals or lounges, {retail, dining} gives the combined scene while {spa,
    // spa, spa} gives an offers list for Spa; one terminal and nothing else falls to the error.
    const Case cases[] = {
        {2, 0, {}, "terminalsList LHR"},
        {2, 3, {retail, spa}, "terminalsList LHR"},
        {1, 3, {}, "loungesList terminal T1"},
        {0, 3, {}, "loungesList airport LHR"},
        {0, 1, {dining}, "loungesAndOffers airport LHR"},
        {1, 2, {dining, retail}, "loungesAndOffers terminal T1"},
        {0, 0, {retail, dining}, "loungesAndOffers airport LHR"},
        {0, 0, {spa, spa, spa}, "offersList airport LHR Spa"},
        {1, 1, {}, "loungeDetails L1"},
        {0, 0, {dining}, "offerDetails F1"},
        {1, 0, {}, "error Unavailble Scene"},
        {0, 0, {}, "error Unavailble Scene"},
    };
    for (const auto& row : cases) {
        std::vector<domain::Terminal> terminals;
        for (int i = 1; i <= row.terminals; ++i)
            terminals.push_back(terminal("T" + std::to_string(i)));
        auto fake = std::make_shared<FakeBenefits>();
        fake->airport = rx::Observable<AirportBenefits>::just(
            AirportBenefits(airport(), terminals, lounges(row.lounges), offers(row.offers)));
        // Each case expects exactly one scene, compared as its describe() text.
        EXPECT_EQ(scenes(app::AirportSceneSelectorType::destinationScene("LHR", fake)), std::vector{row.scene})
            << row.terminals << " terminals, " << row.lounges << " lounges, " << row.offers.size() << " offers";
        // The fetch is asked once per selection, with the airport code given.
        EXPECT_EQ(fake->codes, std::vector<std::string>{"LHR"});
    }
}

TEST(TerminalSceneSelectorTests, TheFirstRuleThatHoldsChoosesTheScene)
{
    struct Case {
        int lounges;
        std::vector<OfferCategory> offers;
        std::string scene;
    };
    // Terminal rows: one lounge with one offer already gives the combined scene, and with no
    // lounges {dining, retail, retail}, two categories, gives an offers list for Dining, where the
    // airport with {retail, dining} gave the combined scene.
    const Case cases[] = {
        {2, {retail}, "loungesAndOffers terminal T5"},
        {1, {spa}, "loungesAndOffers terminal T5"},
        {3, {}, "loungesList terminal T5"},
        {0, {dining, retail, retail}, "offersList terminal T5 Dining"},
        {1, {}, "loungeDetails L1"},
        {0, {spa}, "offerDetails F1"},
        {0, {}, "error Unavailble Scene"},
    };
    for (const auto& row : cases) {
        auto fake = std::make_shared<FakeBenefits>();
        fake->terminal = rx::Observable<TerminalBenefits>::just(
            TerminalBenefits(terminal("T5"), lounges(row.lounges), offers(row.offers)));
        EXPECT_EQ(scenes(app::TerminalSceneSelectorType::destinationScene("T5", fake)), std::vector{row.scene})
            << row.lounges << " lounges, " << row.offers.size() << " offers";
        EXPECT_EQ(fake->codes, std::vector<std::string>{"T5"});
    }
}

TEST(SceneSelectorTests, EachBenefitsValueGivesOneSceneAndAFailedFetchEndsTheStreamUnchanged)
{
    auto fake = std::make_shared<FakeBenefits>();
    // of emits two values and each gives its own scene in order: one lounge gives its details, two
    // give the list.
    fake->airport = rx::Observable<AirportBenefits>::of(AirportBenefits(airport(), {}, lounges(1), {}),
                                                          AirportBenefits(airport(), {}, lounges(2), {}));
    EXPECT_EQ(scenes(app::AirportSceneSelectorType::destinationScene("LHR", fake)),
              (std::vector<std::string>{"loungeDetails L1", "loungesList airport LHR"}));

    // Both streams fail with this same exception pointer, so the equality checks below show the
    // error reaching the subscriber unchanged, with no scene before it.
    const auto failure = std::make_exception_ptr(std::runtime_error("service"));
    fake->airport = rx::Observable<AirportBenefits>::error(failure);
    fake->terminal = rx::Observable<TerminalBenefits>::error(failure);
    std::exception_ptr airportError, terminalError;
    EXPECT_TRUE(scenes(app::AirportSceneSelectorType::destinationScene("LHR", fake), &airportError).empty());
    EXPECT_TRUE(scenes(app::TerminalSceneSelectorType::destinationScene("T5", fake), &terminalError).empty());
    EXPECT_EQ(airportError, failure);
    EXPECT_EQ(terminalError, failure);
}

// Offers count only for a signed-in member: a place with offers alone is then unavailable.
TEST(SceneSelectorTests, OverTheServicesOffersOfASignedOutMemberDoNotCount)
{
    // The fake services give an airport and a terminal with no terminals or lounges, and both
    // offer lookups give one spa offer, F1.
    auto services = std::make_shared<domain::testing::FakeServicesProvider>();
    services->airports->onAirport = [](const std::string&) { return rx::Observable<domain::Airport>::just(airport()); };
    services->airports->onTerminal = [](const std::string&) {
        return rx::Observable<domain::Terminal>::just(terminal("T5"));
    };
    services->airports->onTerminals = [](const domain::Airport&) {
        return rx::Observable<std::vector<domain::Terminal>>::just({});
    };
    services->airports->onLoungesAtAirport = [](const domain::Airport&) {
        return rx::Observable<std::vector<domain::Lounge>>::just({});
    };
    services->airports->onLoungesInTerminal = [](const domain::Terminal&) {
        return rx::Observable<std::vector<domain::Lounge>>::just({});
    };
    const auto shopOffers = [](const std::string&) {
        return rx::Observable<std::vector<domain::OfferData>>::just(offers({spa}));
    };
    services->offers->onOffersDataAtAirport = shopOffers;
    services->offers->onOffersDataInTerminal = shopOffers;

    Selector selector;
    // Each reference names one selector type, since Selector is both.
    const app::AirportSceneSelectorType& airportSelector = selector;
    const app::TerminalSceneSelectorType& terminalSelector = selector;
    // Signed out, the single offer is not counted, so nothing is left and the scene is
    // unavailable.
    EXPECT_EQ(scenes(airportSelector.destinationScene("LHR", services)), std::vector<std::string>{"error Unavailble Scene"});
    EXPECT_EQ(scenes(terminalSelector.destinationScene("T5", services)), std::vector<std::string>{"error Unavailble Scene"});

    // Publishing an authenticated state is the only change, and the same selections now give the
    // offer's details.
    services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(false)));
    EXPECT_EQ(scenes(airportSelector.destinationScene("LHR", services)), std::vector<std::string>{"offerDetails F1"});
    EXPECT_EQ(scenes(terminalSelector.destinationScene("T5", services)), std::vector<std::string>{"offerDetails F1"});
}
