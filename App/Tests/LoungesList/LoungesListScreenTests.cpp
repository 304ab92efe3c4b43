// The lounge list over a bundled terminal's lounges, in the app's navigation controller and tab
// bar on Qt's offscreen platform. Writes a PNG.
#include "App/Tests/Support/BundledLounges.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/LoungesList/LoungesListCell.h"
#include "App/UI/LoungesList/LoungesListNavigator.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/Label.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;

using LoungesListScreenTests = ScreenFixture;

TEST_F(LoungesListScreenTests, ATerminalsLoungesShowUnderTheCountedHeaderWithPicturesAndOpenOnATap)
{
    const BundledLounges bundled;
    bundled.install(*services);
    const auto lounges = bundled.lounges("AKL", "AKL-T2");
    ASSERT_EQ(lounges.size(), 3U);

    show(std::make_shared<ui::ViewController>());
    auto navigator = std::make_shared<app::LoungesListNavigator>(
        services, appNavigator, domain::EitherAirportOrTerminal::terminal(bundled.terminal("AKL-T2")));
    push(*navigator);
    auto* table = find<ui::TableView>("LoungesListTableView");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(find<ui::Label>("airportLabel")->text(), "Auckland International Airport");
    EXPECT_EQ(find<ui::Label>("terminalLabel")->text(), "Terminal 2");
    EXPECT_EQ(find<ui::Label>("allLoungesLabel")->text(), "All lounges (3)");
    EXPECT_EQ(table->tableHeaderView()->height(), table->tableHeaderView()->heightForWidth(table->width()));
    std::vector<std::string> names;
    for (const auto& lounge : lounges)
        names.push_back(lounge.name());
    EXPECT_EQ(rows<app::LoungesListCell>(
                  *table, [](app::LoungesListCell& cell) { return cell.loungeTitleLabel().attributedText()->string(); }),
              names);
    auto* first = dynamic_cast<app::LoungesListCell*>(table->cellForRow(ui::IndexPath{0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->loungeImageView().image().has_value()) << "the bundled picture";
    EXPECT_EQ(first->height(), 97);
    screenshot("lounges-list");

    ui::test::tap(table->cellForRow(ui::IndexPath{1, 0}));
    settle();
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    EXPECT_EQ(appNavigator->scenes, std::vector<std::string>{"loungeDetails " + lounges[1].code()});
}

}  // namespace
