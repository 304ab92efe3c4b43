/*
 * Tests that offers, outlets, offer sets and their link records compare by identifiers alone, that
 * offer codes and tokens compare every field, and how OfferCategory reads raw text. OfferData
 * equality follows its three parts, so it inherits their identifier-only rules.
 */
#include <gtest/gtest.h>

#include "Domain/Entity/OfferCategory.h"
#include "Domain/Entity/OfferCode.h"
#include "Domain/Entity/OfferData.h"
#include "Domain/Entity/OfferSet.h"
#include "Domain/Tests/EqualityCase.h"

namespace domain {
namespace {

using test::EqualityCase;
using test::expectEqualities;
using foundation::Date;

// Every field except the id is a parameter or fixed, so two offers can share only their id.
Offer offer(std::string id, std::string title = "10% off", OfferCategory category = OfferCategory::retail,
            double start = 0) {
    return Offer(std::move(id), std::move(title), "Ten percent off", {"One per visit"}, "2", {"Show code"},
                 "2024-01-01", 10, category, Date::fromTimeIntervalSince1970(start),
                 Date::fromTimeIntervalSince1970(start + 1), true);
}

Outlet outlet(std::string id, std::string offerOutletId = "305", std::string name = "Shop") {
    return Outlet(std::move(id), std::move(offerOutletId), std::move(name), std::nullopt, "LHR", "9-5",
                  "Gate 4", "4");
}

TEST(OfferEntityTests, OffersOutletsAndSetsCompareByIdentifiersOnly) {
    expectEqualities<Offer>({
        {"same id, all else differs", offer("O1", "A", OfferCategory::retail, 0),
         offer("O1", "B", OfferCategory::unknown, 500), true},
        {"different id", offer("O1"), offer("O2"), false},
        {"id differs in case", offer("o1"), offer("O1"), false},
    });
    expectEqualities<Outlet>({
        {"same id, other number and name", outlet("S1", "305", "A"), outlet("S1", "999", "B"), true},
        {"different id", outlet("S1"), outlet("S2"), false},
    });
    // Link records match on both the outlet and offer ids; isActive is ignored.
    expectEqualities<OutletOffer>({
        {"only isActive differs", OutletOffer("S1", "O1", true), OutletOffer("S1", "O1", false), true},
        {"offer differs", OutletOffer("S1", "O1", true), OutletOffer("S1", "O2", true), false},
        {"outlet differs", OutletOffer("S1", "O1", true), OutletOffer("S2", "O1", true), false},
    });
    expectEqualities<OfferSet>({
        {"name and isActive differ", OfferSet("Z", true, "A"), OfferSet("Z", false, "B"), true},
        {"id differs", OfferSet("Z", true, "A"), OfferSet("Y", true, "A"), false},
    });
    expectEqualities<OfferSetOffer>({
        {"same", OfferSetOffer("Z", "O1"), OfferSetOffer("Z", "O1"), true},
        {"set differs", OfferSetOffer("Z", "O1"), OfferSetOffer("Y", "O1"), false},
        {"offer differs", OfferSetOffer("Z", "O1"), OfferSetOffer("Z", "O2"), false},
    });
    // Parts that differ only outside their ids still make equal OfferData.
    expectEqualities<OfferData>({
        {"parts equal by identifier", OfferData(OutletOffer("S1", "O1", true), outlet("S1", "1"), offer("O1", "A")),
         OfferData(OutletOffer("S1", "O1", false), outlet("S1", "2"), offer("O1", "B")), true},
        {"offer differs", OfferData(OutletOffer("S1", "O1", true), outlet("S1"), offer("O1")),
         OfferData(OutletOffer("S1", "O1", true), outlet("S1"), offer("O2")), false},
    });
}

TEST(OfferEntityTests, OutletKeepsAnAbsentTerminalCode) {
    // outlet() passes std::nullopt, and the terminal code must come back absent rather than
    // defaulted.
    EXPECT_FALSE(outlet("S1").cgTerminalCode().has_value());
}

TEST(OfferEntityTests, CategoryReadsOnlyItsExactRawText) {
    const std::vector<std::pair<std::string, std::optional<OfferCategory>>> cases{
        {"Retail", OfferCategory::retail}, {"Spa", OfferCategory::spa},
        {"Dining", OfferCategory::dining},  {"Unknown", OfferCategory::unknown},
        {"retail", std::nullopt},          {"SPA", std::nullopt},
        {" Dining", std::nullopt},         {"Dining ", std::nullopt},
        {"", std::nullopt},
    };
    // Raw text must match exactly, with no case folding or trimming, and empty text reads as
    // nothing.
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(OfferCategory::fromRawValue(text), expected);
    }
    // Every case must survive a round trip through rawValue, and its hash must equal its case
    // index.
    for (std::size_t i = 0; i < OfferCategory::caseCount; ++i) {
        const OfferCategory category(static_cast<OfferCategory::Case>(i));
        EXPECT_EQ(OfferCategory::fromRawValue(category.rawValue()), category);
        EXPECT_EQ(std::hash<OfferCategory>{}(category), i);
    }
}

TEST(OfferEntityTests, CodesAndTokensCompareEveryField) {
    const Date now = Date::fromTimeIntervalSince1970(1000);
    const auto code = [&](std::string text, Date created = Date::fromTimeIntervalSince1970(1000),
                          bool synced = false) { return OfferCode(std::move(text), created, synced, "O1", "S1", 7); };
    // The creation instant must match to the millisecond and the text by case; empty text with a
    // far-future date still compares normally.
    expectEqualities<OfferCode>({
        {"same", code("ABC"), code("ABC"), true},
        {"sync flag differs", code("ABC", now, false), code("ABC", now, true), false},
        {"made at other instant", code("ABC", now), code("ABC", now + 0.001), false},
        {"text differs in case", code("ABC"), code("abc"), false},
        {"empty text, future date", code("", now + 1e6), code("", now + 1e6), true},
    });
    // Negative ids are kept and compared as given.
    expectEqualities<OfferToken>({
        {"same", OfferToken(1, "D", false), OfferToken(1, "D", false), true},
        {"device differs", OfferToken(1, "D", false), OfferToken(1, "E", false), false},
        {"used differs", OfferToken(1, "D", false), OfferToken(1, "D", true), false},
        {"negative id kept", OfferToken(-1, "D", false), OfferToken(-1, "D", false), true},
    });
}

}  // namespace
}  // namespace domain
