#include <gtest/gtest.h>

#include "Domain/Entity/Airport.h"
#include "Domain/Entity/Benefits.h"
#include "Domain/Entity/Lounge.h"
#include "Domain/Entity/LoungeFacility.h"
#include "Domain/Entity/Terminal.h"
#include "Domain/Tests/EqualityCase.h"

namespace domain {
namespace {

using test::decomposedE;
using test::EqualityCase;
using test::expectEqualities;
using test::precomposedE;

Airport airport(std::string code = "LHR", std::string name = "Heathrow", bool lounge = true,
                bool offer = true) {
    return Airport(std::move(code), std::move(name), "London", "United Kingdom", lounge, offer);
}

Lounge lounge(std::string name = "Plaza", std::optional<std::string> terminalCode = std::nullopt,
              std::vector<LoungeFacility> facilities = {}, std::string openingHours = "24h") {
    return Lounge("L1", std::move(name), "LHR", std::move(terminalCode), "Airside", "No children",
                  "", std::move(openingHours), std::move(facilities));
}

TEST(PlaceEntityTests, AirportAndTerminalEqualityComparesEveryField) {
    expectEqualities<Airport>({
        {"same fields", airport(), airport(), true},
        {"offer flag differs", airport("LHR", "Heathrow", true, true), airport("LHR", "Heathrow", true, false), false},
        {"lounge flag differs", airport("LHR", "Heathrow", false, true), airport(), false},
        {"code differs in case", airport("lhr"), airport("LHR"), false},
        {"name canonically equal", airport("LHR", "Caf" + precomposedE), airport("LHR", "Caf" + decomposedE), true},
    });
    expectEqualities<Terminal>({
        {"same fields", Terminal("T5", "Terminal 5", "LHR"), Terminal("T5", "Terminal 5", "LHR"), true},
        {"airport differs", Terminal("T5", "Terminal 5", "LHR"), Terminal("T5", "Terminal 5", "LGW"), false},
        {"empty texts kept", Terminal("", "", ""), Terminal("", "", ""), true},
    });
}

TEST(PlaceEntityTests, AirportFlagsChangeOnlyTheCopyTheyAreSetOn) {
    const Airport original = airport("LHR", "Heathrow", true, false);
    Airport copy = original;
    copy.setHasLoungeBenefits(false);
    EXPECT_TRUE(original.hasLoungeBenefits());
    EXPECT_FALSE(copy.hasLoungeBenefits());

    Airport other = airport("LHR", "Heathrow", true, true);
    EXPECT_NE(other, original);
    other.setHasOfferBenefits(false);
    EXPECT_EQ(other, original);
}

TEST(PlaceEntityTests, LoungeEqualityTakesFacilitiesInOrderAndOptionalTerminal) {
    using F = LoungeFacility;
    expectEqualities<Lounge>({
        {"same fields", lounge(), lounge(), true},
        {"facilities reordered", lounge("Plaza", {}, {F::wifi, F::tel}), lounge("Plaza", {}, {F::tel, F::wifi}), false},
        {"facility repeated", lounge("Plaza", {}, {F::wifi}), lounge("Plaza", {}, {F::wifi, F::wifi}), false},
        {"absent vs empty terminal", lounge("Plaza", std::nullopt), lounge("Plaza", std::string()), false},
        {"both terminals absent", lounge("Plaza", std::nullopt), lounge("Plaza", std::nullopt), true},
        {"same terminal", lounge("Plaza", "T5"), lounge("Plaza", "T5"), true},
        {"opening hours differ", lounge("Plaza", {}, {}, "24h"), lounge("Plaza", {}, {}, "6-22"), false},
        {"name differs in case", lounge("Plaza"), lounge("plaza"), false},
    });
}

TEST(PlaceEntityTests, FacilityReadsOnlyItsExactRawText) {
    const std::vector<std::pair<std::string, std::optional<LoungeFacility>>> cases{
        {"TV", LoungeFacility::television}, {"INTERNT", LoungeFacility::internet},
        {"DISABLE", LoungeFacility::disable}, {"WIFI", LoungeFacility::wifi},
        {"INTERNET", std::nullopt},           {"tv", std::nullopt},
        {"Wifi", std::nullopt},               {" TV", std::nullopt},
        {"TV ", std::nullopt},                {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LoungeFacility::fromRawValue(text), expected);
    }
}

TEST(PlaceEntityTests, EveryFacilityRoundTripsAndHashesByPosition) {
    for (std::size_t i = 0; i < LoungeFacility::caseCount; ++i) {
        const LoungeFacility facility(static_cast<LoungeFacility::Case>(i));
        EXPECT_EQ(LoungeFacility::fromRawValue(facility.rawValue()), facility);
        EXPECT_EQ(std::hash<LoungeFacility>{}(facility), i);
    }
    EXPECT_EQ(LoungeFacility(LoungeFacility::wifi).hashValue(), 16u);
}

TEST(PlaceEntityTests, BenefitsCompareListsInOrder) {
    const Terminal t5("T5", "Terminal 5", "LHR");
    const Lounge a = lounge("A");
    const Lounge b = lounge("B");
    expectEqualities<TerminalBenefits>({
        {"same lounges", TerminalBenefits(t5, {a, b}, {}), TerminalBenefits(t5, {a, b}, {}), true},
        {"lounges reordered", TerminalBenefits(t5, {a, b}, {}), TerminalBenefits(t5, {b, a}, {}), false},
        {"empty vs non-empty", TerminalBenefits(t5, {}, {}), TerminalBenefits(t5, {a}, {}), false},
    });
    expectEqualities<AirportBenefits>({
        {"all empty", AirportBenefits(airport(), {}, {}, {}), AirportBenefits(airport(), {}, {}, {}), true},
        {"offer flag differs", AirportBenefits(airport("LHR", "Heathrow", true, false), {}, {}, {}),
         AirportBenefits(airport(), {}, {}, {}), false},
        {"terminal held twice", AirportBenefits(airport(), {t5, t5}, {}, {}), AirportBenefits(airport(), {t5}, {}, {}), false},
    });
}

}  // namespace
}  // namespace domain
