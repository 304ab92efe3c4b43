// The lounge page's rules as plain functions: the conditions cut into lines, the facilities
// grid's cells and height collapsed and expanded, its order by title, and the access bar's
// states.
#include "App/Tests/Support/AppTables.h"
#include "App/UI/LoungeDetails/LoungeBottomView/LoungeAccessState.h"
#include "App/UI/LoungeDetails/LoungeConditionsView/LoungeConditionsViewModel.h"
#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilitiesViewModel.h"
#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilityTexts.h"

#include <gtest/gtest.h>

namespace {

using app::LoungeFacilitiesGrid;
using domain::LoungeFacility;
using Lines = std::vector<std::string>;

// " - " with the spaces around it is the separator; more spaces beside it are trimmed. A hyphen
// without a space on both sides stays, separators do not overlap ("A - - B" gives "A" and "- B"),
// and empty text gives one empty line. A newline is kept, while a tab and the escaped sequences
// next to the words are trimmed as blanks.
TEST(LoungeConditionsTests, TextsAreCutAtEverySpacedHyphenAndTrimmedOfBlanksOnly)
{
    const std::vector<std::pair<std::string, Lines>> cases{
        {"Members only - Two guests - No children", {"Members only", "Two guests", "No children"}},
        {"", {""}},
        {"Well-known lounge -no space -after", {"Well-known lounge -no space -after"}},
        {" - Starts with it", {"", "Starts with it"}},
        {"A  -  B", {"A", "B"}},
        {"A - - B", {"A", "- B"}},
        {"First\n - Second", {"First\n", "Second"}},
        {"\tTabbed\xC2\xA0 - \xE2\x80\x83wide\t", {"Tabbed", "wide"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(app::conditionLines(text), lines) << text;
}

TEST(LoungeConditionsTests, TheLinesFollowEveryNewConditionsText)
{
    // A Variable holding the conditions text; the view model follows its changes.
    rx::Variable<std::string> conditions{"A - B"};
    auto viewModel = app::LoungeConditionsViewModel::make(conditions);
    EXPECT_EQ(viewModel->conditionsDescription().value(), (Lines{"A", "B"}));
    // Setting a new text cuts the lines again, and the old lines are dropped.
    conditions.setValue("C");
    EXPECT_EQ(viewModel->conditionsDescription().value(), (Lines{"C"}));
}

// Repeats the facility cases in order, i % caseCount, so counts beyond caseCount contain
// duplicates, then returns the cells sorted.
app::LoungeFacilitiesCellViewModels facilityCells(std::size_t count)
{
    std::vector<LoungeFacility> facilities;
    for (std::size_t i = 0; i < count; ++i)
        facilities.push_back(static_cast<LoungeFacility::Case>(i % LoungeFacility::caseCount));
    return app::sortedFacilityCells(facilities);
}

// Rows hold three cells and each row is 76 high: 1 to 3 cells give 76, 4 to 6 give 152, 7 give
// 228, 17 give six rows and 456. Collapsed, 7 facilities show five cells and a count of 2, the
// facilities not shown; 17 show five and a count of 12.
TEST(LoungeFacilitiesGridTests, CollapsedTheGridKeepsSixPlacesTheLastCountingTheRest)
{
    struct Case {
        std::size_t facilities;
        bool collapsed;
        std::size_t cells;
        std::optional<std::string> count;
        double height;
    };
    const std::vector<Case> cases{
        {0, true, 0, std::nullopt, 0},      {1, true, 1, std::nullopt, 76},    {3, true, 3, std::nullopt, 76},
        {4, true, 4, std::nullopt, 152},    {6, true, 6, std::nullopt, 152},   {7, true, 6, "2", 152},
        {17, true, 6, "12", 152},           {7, false, 7, std::nullopt, 228},  {17, false, 17, std::nullopt, 456},
    };
    for (const auto& c : cases) {
        const auto cells = facilityCells(c.facilities);
        const auto items = LoungeFacilitiesGrid::items(cells, c.collapsed);
        // ASSERT stops this test at the first wrong count, because the checks below index into
        // `items`.
        ASSERT_EQ(items.size(), c.cells) << c.facilities;
        EXPECT_EQ(LoungeFacilitiesGrid::calcuateHeight(LoungeFacilitiesGrid::calculateNumberOfRows(items.size())),
                  c.height)
            << c.facilities;
        // Alternative 1 of the item variant is the count cell. It can only be the last item, so
        // only the back is checked.
        const auto* count = items.empty() ? nullptr : std::get_if<1>(&items.back());
        EXPECT_EQ(count ? std::optional<std::string>((*count)->numberTitle()) : std::nullopt, c.count);
        // The facilities shown come first, in the model's order.
        for (std::size_t i = 0; i + (c.count ? 1 : 0) < items.size(); ++i)
            EXPECT_EQ(std::get<0>(items[i]), cells[i]);
    }
}

TEST(LoungeFacilitiesGridTests, FacilitiesAreOrderedByTheirTitlesAndNamedAfterTheirCases)
{
    app::testing::AppTables tables;
    // Given out of order; the result must follow the titles' alphabetical order.
    const auto cells = app::sortedFacilityCells({LoungeFacility::wifi, LoungeFacility::television,
                                                 LoungeFacility::aircon, LoungeFacility::internet});
    std::vector<std::string> icons;
    for (const auto& cell : cells)
        icons.push_back(cell->facilityImageName());
    // English titles: Air conditioning, Internet access, Television, Wi-Fi.
    EXPECT_EQ(icons, (std::vector<std::string>{"fac_aircon", "fac_internet", "fac_television", "fac_wifi"}));
    EXPECT_EQ(app::LoungeFacility::key(LoungeFacility::television), "loungefacilities.television");
    // Every case must have a title different from its key, which catches a key with no
    // translation.
    for (std::size_t i = 0; i < LoungeFacility::caseCount; ++i) {
        const LoungeFacility facility(static_cast<LoungeFacility::Case>(i));
        EXPECT_NE(app::LoungeFacility::title(facility), app::LoungeFacility::key(facility)) << "untranslated " << i;
    }
}

TEST(LoungeFacilitiesGridTests, TheGridFollowsTheLoungesFacilitiesWhenTheyArriveLate)
{
    app::testing::AppTables tables;
    // Starts empty, as a lounge whose facilities have not arrived yet.
    rx::Variable<std::vector<LoungeFacility>> facilities{{}};
    auto viewModel = app::LoungeFacilitiesViewModel::make(facilities);
    EXPECT_TRUE(viewModel->facilities().value().empty());
    facilities.setValue({LoungeFacility::wifi, LoungeFacility::aircon});
    ASSERT_EQ(viewModel->facilities().value().size(), 2U);
    // The late list is sorted too: aircon comes before wifi.
    EXPECT_EQ(viewModel->facilities().value().front()->facilityImageName(), "fac_aircon");
}

TEST(LoungeAccessStateTests, TheBarShowsSignInWhenSignedOutTheCardWithOneAndNothingWithout)
{
    struct Case {
        bool signedIn;
        bool hasCard;
        app::LoungeAccessState state;
    };
    // Signed out, the bar always shows sign-in whatever the card. Signed in, it shows the card
    // button with a card and hides entirely without one.
    const std::vector<Case> cases{
        {false, false, {.barHidden = false, .loginOrDMCButtonHidden = false, .viewYourCardButtonHidden = true}},
        {false, true, {.barHidden = false, .loginOrDMCButtonHidden = false, .viewYourCardButtonHidden = true}},
        {true, true, {.barHidden = false, .loginOrDMCButtonHidden = true, .viewYourCardButtonHidden = false}},
        {true, false, {.barHidden = true, .loginOrDMCButtonHidden = true, .viewYourCardButtonHidden = true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::loungeAccessState(c.signedIn, c.hasCard), c.state) << c.signedIn << c.hasCard;
}

}  // namespace
