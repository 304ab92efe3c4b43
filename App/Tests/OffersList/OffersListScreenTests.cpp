// The offers list on screen: the place, the counted heading, the rows, and a tapped offer.
#include "App/Tests/Support/OfferScreenFixture.h"
#include "App/UI/OffersList/OffersListCell.h"
#include "App/UI/OffersList/OffersListNavigator.h"

#include "App/Shared/UI/Extensions/NavigationBarContent.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;
using OffersListScreenTests = OfferScreenFixture;

TEST_F(OffersListScreenTests, OffersListShowsThePlaceTheCountedHeadingAndRowsAndOpensATappedOffer)
{
    const domain::Airport airport("ZRH", "Zürich Airport", "Zürich", "Switzerland", true, true);
    // Of these four offers, F9 is dining, so the "Spa" list shows F1, F2 and F3 in the order
    // given, and the heading counts 3.
    services->offers->onOffersDataAtAirport = [](const std::string&) {
        return rx::Observable<std::vector<domain::OfferData>>::just(
            {offerAt("F1", domain::OfferCategory::spa, "Alpine Spa", "Massage of 30 minutes at half price"),
             offerAt("F9", domain::OfferCategory::dining, "Noodle Bar", "Free drink"),
             offerAt("F2", domain::OfferCategory::spa, "Calm Rooms", "A quiet room for an hour"),
             offerAt("F3", domain::OfferCategory::spa, "Skin Studio with an outlet name that is far too long to fit",
                     "Twenty percent off every facial treatment before your flight, any time of the day")});
    };
    services->airports->onAirport = [airport](const std::string&) {
        return rx::Observable<domain::Airport>::just(airport);
    };
    auto navigator = std::make_shared<app::OffersListNavigator>(
        services, appNavigator, domain::EitherAirportOrTerminal::airport(airport), "Spa");
    showPushed(*navigator);

    auto* screen = stack().topViewController()->view();
    auto* table = ui::test::findView<ui::TableView>("OffersListTableView", screen);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(text(find("offersListTableHeaderAirportLabel")), "Zürich Airport");
    // The list is for an airport, not a terminal, so the terminal line is empty.
    EXPECT_EQ(text(find("offersListTableHeaderTerminalLabel")), "");
    EXPECT_EQ(text(find("offersListTableHeaderAllLoungesLabel")), "ALL SPA OFFERS (3)");
    EXPECT_EQ(app::navigationBarContent(*stack().topViewController())->titleLabel().text(), "ZRH");
    auto* header = table->tableHeaderView();
    EXPECT_EQ(header->height(), header->heightForWidth(table->width()));
    auto* airportName = ui::test::findView<ui::Label>("offersListTableHeaderAirportLabel", screen);
    auto* heading = ui::test::findView<ui::Label>("offersListTableHeaderAllLoungesLabel", screen);
    ASSERT_TRUE(airportName && heading);
    // The terminal label is empty, so the header is 76 plus just the airport label and the
    // heading.
    EXPECT_EQ(header->height(), 76 + airportName->height() + heading->height())
        << "a whole airport's list: the empty terminal line takes no height";
    // Row titles carry the outlet names, not the offer titles passed to offerAt.
    EXPECT_EQ(rows<app::OffersListCell>(
                  *table, [](app::OffersListCell& cell) { return cell.offerTitleLabel().attributedText()->string(); }),
              (std::vector<std::string>{"Alpine Spa", "Calm Rooms",
                                        "Skin Studio with an outlet name that is far too long to fit"}));
    // Row 2 holds the over-long outlet name: the row keeps its 116 height and the title is cut
    // off.
    auto* cell = dynamic_cast<app::OffersListCell*>(table->cellForRow(ui::IndexPath{2, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->height(), 116);
    EXPECT_TRUE(cell->offerTitleLabel().isTruncated());
    ui::Animation::finishAll();
    screenshot("offers-list");

    // Row 1 is Calm Rooms, F2; tapping it asks for that offer's details, and the row does not stay
    // selected.
    ui::test::tap(table->cellForRow(ui::IndexPath{1, 0}));
    settle();
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    EXPECT_EQ(appNavigator->scenes, (std::vector<std::string>{"offerDetails F2"}));
}

}  // namespace
