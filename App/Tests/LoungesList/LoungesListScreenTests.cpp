// The lounge list over a bundled terminal's lounges, in the app's navigation controller and tab
// bar on Qt's offscreen platform. Writes a PNG.
#include "App/Tests/Support/BundledLounges.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/LoungesList/LoungesListCell.h"
#include "App/UI/LoungesList/LoungesListNavigator.h"

#include "App/Shared/UI/Styles/TextType.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/Label.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using namespace app::testing;

// Screen tests over the shared fixture. Each test installs the bundled data into the fixture's
// services before building the navigator, and the third test also swaps the fake's lounge source
// before showTerminal.
class LoungesListScreenTests : public ScreenFixture {
protected:
    // The lounges of Auckland's terminal 2, pushed on the home tab's stack; the list's table.
    ui::TableView* showTerminal()
    {
        // A blank root screen goes up first and the navigator's screen is pushed above it. The
        // list is then looked up by its object name; the lookup gives null if it is absent, which
        // each test asserts against.
        show(std::make_shared<ui::ViewController>());
        // Held in the field rather than a local, so the navigator outlives this call and lives for
        // the whole test.
        navigator = std::make_shared<app::LoungesListNavigator>(
            services, appNavigator, domain::EitherAirportOrTerminal::terminal(bundled.terminal("AKL-T2")));
        push(*navigator);
        return find<ui::TableView>("LoungesListTableView");
    }

    const BundledLounges bundled;
    std::shared_ptr<app::LoungesListNavigator> navigator;
};

TEST_F(LoungesListScreenTests, ATerminalsLoungesShowUnderTheCountedHeaderWithPicturesAndOpenOnATap)
{
    bundled.install(*services);
    const auto lounges = bundled.lounges("AKL", "AKL-T2");
    // Three lounges, so the header below must read "All lounges (3)" and the rows must match these
    // names in this order.
    ASSERT_EQ(lounges.size(), 3U);

    auto* table = showTerminal();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(find<ui::Label>("airportLabel")->text(), "Auckland International Airport");
    EXPECT_EQ(find<ui::Label>("terminalLabel")->text(), "Terminal 2");
    EXPECT_EQ(find<ui::Label>("allLoungesLabel")->text(), "All lounges (3)");
    // The header's height must be what it asks for at the table's current width, so it was laid
    // out for that width.
    EXPECT_EQ(table->tableHeaderView()->height(), table->tableHeaderView()->heightForWidth(table->width()));
    std::vector<std::string> names;
    for (const auto& lounge : lounges)
        names.push_back(lounge.name());
    EXPECT_EQ(rows<app::LoungesListCell>(
                  *table, [](app::LoungesListCell& cell) { return cell.loungeTitleLabel().attributedText()->string(); }),
              names);
    // IndexPath{row, section}: {0, 0} is the first row, and {1, 0} below is the second, whose tap
    // opens lounges[1].
    auto* first = dynamic_cast<app::LoungesListCell*>(table->cellForRow(ui::IndexPath{0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->loungeImageView().image().has_value()) << "the bundled picture";
    // 97 is the row height; the third test expects the same height with a three-line name.
    EXPECT_EQ(first->height(), 97);
    screenshot("lounges-list");

    ui::test::tap(table->cellForRow(ui::IndexPath{1, 0}));
    settle();
    // A tap leaves no row selected, and the navigator records exactly one scene, named after the
    // tapped lounge's code.
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    EXPECT_EQ(appNavigator->scenes, std::vector<std::string>{"loungeDetails " + lounges[1].code()});
}

// A terminal's name wider than the header shows one line cut at its end; the header keeps its
// height and the first row sits right below it.
TEST_F(LoungesListScreenTests, ALongTerminalNameShowsOneLineCutAtItsEnd)
{
    bundled.install(*services);
    const auto t2 = bundled.terminal("AKL-T2");
    show(std::make_shared<ui::ViewController>());
    // Same code and airport code as the bundled T2, only with a name far wider than the header.
    navigator = std::make_shared<app::LoungesListNavigator>(
        services, appNavigator,
        domain::EitherAirportOrTerminal::terminal(domain::Terminal(
            t2.code(), "Terminal 2, International Departures and Arrivals Hall beyond Security", t2.airportCode())));
    push(*navigator);
    auto* table = find<ui::TableView>("LoungesListTableView");
    ASSERT_NE(table, nullptr);
    auto* terminal = find<ui::Label>("terminalLabel");
    ASSERT_NE(terminal, nullptr);
    EXPECT_TRUE(terminal->isTruncated()) << "cut at its end";
    // One line tall at 22, so the name did not wrap onto more lines.
    EXPECT_EQ(terminal->height(), 22);
    auto* header = table->tableHeaderView();
    EXPECT_EQ(header->height(), header->heightForWidth(table->width()));
    auto* first = table->cellForRow(ui::IndexPath{0, 0});
    ASSERT_NE(first, nullptr);
    // Qt's QRect::bottom() is top + height - 1, so a header spanning y 0 to 99 has bottom() 99,
    // and the first row must start at 100.
    EXPECT_EQ(first->geometry().top(), header->geometry().bottom() + 1) << "the first row right below the header";
    screenshot("lounges-list-long-terminal-name");
}

TEST_F(LoungesListScreenTests, ANameLongerThanTheRoomBesideThePictureEndsWithItsLastWholeLine)
{
    bundled.install(*services);
    auto lounges = bundled.lounges("AKL", "AKL-T2");
    ASSERT_FALSE(lounges.empty());
    const auto& first = lounges.front();
    lounges.front() = domain::Lounge(
        first.code(), "The Grand International Business and First Class Lounge of the Southern Pier, with Spa",
        first.airportCode(), first.terminalCode(), first.location(), first.conditions(), first.additionalInformation(),
        first.openingHours(), first.facilities());
    // Captured by value, the edited list is what the fake returns for any terminal, emitted once
    // through just.
    services->airports->onLoungesInTerminal = [lounges](const domain::Terminal&) {
        return rx::Observable<std::vector<domain::Lounge>>::just(lounges);
    };

    auto* table = showTerminal();
    ASSERT_NE(table, nullptr);
    auto* cell = dynamic_cast<app::LoungesListCell*>(table->cellForRow(ui::IndexPath{0, 0}));
    ASSERT_NE(cell, nullptr);
    auto& title = cell->loungeTitleLabel();
    EXPECT_TRUE(title.isTruncated());
    EXPECT_EQ(cell->height(), 97);

    // Nothing of a fourth line shows under the third.
    const QImage drawn = title.grab().toImage();
    // Finds the lowest pixel row holding any non-transparent pixel; stays -1 if nothing is drawn.
    int lowest = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) > 0)
                lowest = y;
    const double lineHeight = app::TextType(app::TextType::bodyRegular).style().lineHeight;
    // With a line height of 20, the lowest ink must fall between 40 and 60: inside the third line,
    // with no fourth line below it.
    EXPECT_GT(lowest, 2 * lineHeight) << "three lines";
    EXPECT_LT(lowest, 3 * lineHeight);
    screenshot("lounges-list-long-name");
}

}  // namespace
