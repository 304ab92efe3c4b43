// The real app over a store whose pages were damaged after the member signed in, as it runs
// until the next start rebuilds the store: every tap that starts a request ends in the app's
// error alert or in what its screen shows, never in an error that nobody handles.
#include "App/Tests/Journeys/JourneyTest.h"
#include "App/Tests/Navigator/Entities.h"
#include "App/UI/Navigator/SceneDescription.h"

#include "External/Testing/StoreDamage.h"

#include <cstdlib>

namespace app::testing {
namespace {

constexpr const char* cologneBonnName = "Cologne Bonn Airport";
constexpr const char* unhandled = "rx: unhandled error";

// The store of the app's data folder (VELTORA_DATA_DIR).
std::filesystem::path storeFile()
{
    return std::filesystem::path(std::getenv("VELTORA_DATA_DIR")) / "store.sqlite";
}

class DamagedStoreJourney : public JourneyTest {
protected:
    DamagedStoreJourney() : JourneyTest(8) {}

    // Quits, damages the reference data's pages and launches again: the store opens as before,
    // the damage shows only when a page is read.
    void relaunchOverDamagedPages()
    {
        app.quit();
        for (const char* table : {"terminals", "lounges", "lounge_images", "offers", "outlets", "outlet_offers",
                                  "offer_images", "faq_categories", "faq_items"})
            external::testing::damageTable(storeFile(), table);
        ASSERT_TRUE(app.launch()) << "the app starts over the damaged store";
    }
};

TEST_F(DamagedStoreJourney, ATapOnAnAirportShowsTheErrorAlertAndNoScreenLeavesAnErrorUnhandled)
{
    signInFromAccount("demo.full");
    relaunchOverDamagedPages();

    ASSERT_TRUE(app.selectTab(tab("TabBarHome")));
    ASSERT_TRUE(app.tapView("searchButton")) << screen();
    ASSERT_TRUE(app.typeIntoFocus("koln"));
    ASSERT_TRUE(app.waitForText(cologneBonnName)) << "the search reads the airports, which are whole; " << screen();
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(app.tapText(cologneBonnName));
    const bool alerted = app.waitForText("Error", 20'000);
    shot("airport-alert");
    const auto reported = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(alerted) << screen();
    EXPECT_EQ(reported.find(unhandled), std::string::npos) << reported;

    // Every screen a tap opens over the damaged pages says so the same way; those over the
    // member's own data, which is whole, show it.
    const auto place = domain::EitherAirportOrTerminal::airport(airport("CGN", cologneBonnName));
    const struct {
        Scene scene;
        bool alerts;
    } screens[] = {
        {Scene::terminalsList(airport("CGN", cologneBonnName)), true},
        {Scene::loungesAndOffers(place), true},
        {Scene::loungeDetails(lounge("CGN01")), true},
        {Scene::loungesList(place), true},
        {Scene::offerDetails(outletOffer("F1")), true},
        {Scene::offersList(place, domain::OfferCategory::spa), true},
        {Scene::faqCategories(domain::FAQCategory("CARD", "Digital membership card", 2)), true},
        {Scene::visitHistory(), false},
        {Scene::profileDetails(), false},
        {Scene::dmc(true), false},
    };
    for (const auto& [scene, alerts] : screens) {
        SCOPED_TRACE(describe(scene));
        app.backToTabRoots();
        ::testing::internal::CaptureStderr();
        app.navigator().navigate(scene);
        const bool alerted = app.waitForText("Error", alerts ? 20'000 : 1'500);
        if (scene.as<Scene::LoungeDetails>())
            shot("lounge-alert");
        const auto output = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(alerted, alerts) << screen();
        EXPECT_EQ(output.find(unhandled), std::string::npos) << output;
    }
}

}  // namespace
}  // namespace app::testing
