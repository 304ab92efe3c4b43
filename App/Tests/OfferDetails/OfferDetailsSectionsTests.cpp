// Which sections the offer details column shows, and in which order, for the texts it is given.
#include "App/UI/OfferDetails/OfferDetailsSections.h"

#include <gtest/gtest.h>

namespace {

using S = app::OfferDetailsSection;

// One input set for offerDetailsSections and the sections it must return; policies is a list,
// while the other texts are single strings.
struct Texts {
    const char* name;
    std::string openHours, closestGate, description, location;
    std::vector<std::string> policies;
    std::vector<S> expected;
};

class OfferDetailsSections : public ::testing::TestWithParam<Texts> {};

TEST_P(OfferDetailsSections, ShowsTheHeaderAndEachSectionWithContentInTheFixedOrder)
{
    const auto& t = GetParam();
    EXPECT_EQ(app::offerDetailsSections(t.openHours, t.closestGate, t.description, t.location, t.policies), t.expected);
}

// The header is always first. Texts made only of blank characters, including the escaped ones,
// count as empty, but a policy list holding one empty string still shows policies. The order is
// fixed: description comes before the closest gate, although the gate is passed first.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferDetailsSections,
    ::testing::Values(
        Texts{"All",
              "9-5",
              "A12",
              "Nice",
              "Left",
              {"One"},
              {S::header, S::openHours, S::description, S::closestGate, S::location, S::policies}},
        Texts{"NothingButTheHeader", "", "", "", "", {}, {S::header}},
        Texts{"BlanksOfEveryKindHide", " \t\r\n", "\xC2\xA0\xE2\x80\x83", "\n", "\xE2\x80\xA8", {}, {S::header}},
        Texts{"OneVisibleCharacterShows", " x ", "", "", "", {}, {S::header, S::openHours}},
        Texts{"AnEmptyPolicyTextCountsAsContent", "", "", "", "", {""}, {S::header, S::policies}},
        Texts{"DescriptionBeforeGate", "", "A12", "Nice", "", {}, {S::header, S::description, S::closestGate}}),
    [](const ::testing::TestParamInfo<Texts>& info) { return std::string(info.param.name); });

}  // namespace
