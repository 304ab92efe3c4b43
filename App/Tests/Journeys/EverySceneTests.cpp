// Every scene the application navigator knows opens a screen of its own in the real app: a
// controller of a screen's type (or the alert of an error) that shows something to read.
#include "App/Tests/Journeys/JourneyTest.h"
#include "App/Tests/Navigator/Entities.h"
#include "App/UI/Card/MembershipPassLibrary.h"
#include "App/UI/Navigator/SceneDescription.h"
#include "App/UI/Navigator/SceneError.h"
#include "App/UI/Router/AppNavigator.h"

#include "Domain/Services/AllServiceProviders.h"
#include "Domain/UseCase/DMCPackageUseCase.h"

#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Controllers/TabBarController.h"

#include "Rx/Traits/Single.h"

#include <set>
#include <typeinfo>
#include <variant>

namespace app::testing {
namespace {

// The controllers on top now: what the window presents last, and each tab stack's top.
std::vector<std::shared_ptr<ui::ViewController>> topControllers(LaunchedApp& app)
{
    // Follows the presentation chain from the root to the last presented controller and unwraps a
    // navigation stack to its top. It then adds the top of each tab's stack, so a new screen is
    // found whether it was pushed on a tab or presented over everything.
    std::vector<std::shared_ptr<ui::ViewController>> tops;
    auto presented = app.window().rootViewController();
    while (auto next = presented->presentedViewController())
        presented = next;
    if (auto stack = std::dynamic_pointer_cast<ui::NavigationController>(presented))
        presented = stack->topViewController();
    tops.push_back(presented);
    for (const auto& tab : app.tabs().viewControllers())
        if (auto stack = std::dynamic_pointer_cast<ui::NavigationController>(tab))
            tops.push_back(stack->topViewController());
    return tops;
}

class EverySceneTest : public JourneyTest {
protected:
    // Journey 7, as numbered in the names of the pictures `shot` writes.
    EverySceneTest() : JourneyTest(7) {}
};

// Navigates to one scene of each kind from the tab roots and checks that a new controller of a
// dedicated type appears and shows something readable.
TEST_F(EverySceneTest, EachSceneOpensARealScreen)
{
    signInFromAccount("demo.full");
    ASSERT_TRUE(app.selectTab(tab("TabBarHome")));
    std::shared_ptr<const MembershipPass> pass;
    // The add-pass scene needs a real pass, so the member's package is fetched through the use
    // case and turned into a pass. The subscription stays open until the end of the test.
    auto package = domain::DMCPackageUseCase(app.services()->dmcPackageService())
                       .dmcPackage()
                       .asObservable()
                       .subscribe([&](const foundation::Data& data) { pass = MembershipPassLibrary::pass(data); });
    ASSERT_TRUE(app.waitUntil([&] { return pass != nullptr; })) << "the member's pass";

    const auto place = domain::EitherAirportOrTerminal::airport(airport());
    const domain::Visit visit("V-1", foundation::Date(), foundation::Date(), "L1", 1, "GBP", 0);
    // One scene for each alternative of `Scene::Value`; the check at the end fails if the list and
    // the variant drift apart.
    const std::vector<Scene> scenes{
        Scene::error(std::make_exception_ptr(SceneError(SceneError::Case::unavailable)), false),
        Scene::terminalsList(airport()),
        Scene::loungesAndOffers(place),
        Scene::loungeDetails(lounge("L1")),
        Scene::loungesList(domain::EitherAirportOrTerminal::terminal(terminal())),
        Scene::offerCode(domain::OfferCode("ABC", foundation::Date(), false, "F1", "O-F1", 7),
                         offer("F1", domain::OfferCategory::spa), "Shop"),
        Scene::offerDetails(outletOffer("F1")),
        Scene::offersList(place, domain::OfferCategory::spa),
        Scene::login(true),
        Scene::webView(WebViewConfigs(*foundation::URL::fromString("https://www.veltora.example/en/terms-of-use"),
                                      std::nullopt)),
        Scene::dmc(true),
        Scene::visitDetails(domain::VisitHistoryItem(rx::Observable<foundation::Data>::never(), "Sky Lounge",
                                                     "Terminal 5", "Heathrow", visit)),
        Scene::addMembershipPass(pass),
        Scene::faqCategories(domain::FAQCategory("CARD", "Digital membership card", 2)),
        Scene::diagnostics(),
        Scene::initialDataSyncError(),
        Scene::search(),
        Scene::languageSettings(),
        Scene::visitHistory(),
        Scene::profileDetails(),
    };
    std::set<std::size_t> cases;
    for (const auto& scene : scenes) {
        SCOPED_TRACE(describe(scene));
        // The variant index records which kind this scene is; duplicates collapse in the set, so
        // only distinct kinds are counted.
        cases.insert(scene.value().index());
        // Snapshot of the tops before navigating: any top not in this snapshot afterwards is the
        // screen the scene opened.
        const auto before = topControllers(app);
        app.navigator().navigate(scene);
        std::shared_ptr<ui::ViewController> shown;
        ASSERT_TRUE(app.waitUntil([&] {
            for (const auto& top : topControllers(app))
                if (std::find(before.begin(), before.end(), top) == before.end())
                    shown = top;
            return shown != nullptr;
        })) << "a screen came";
        // `typeid` of the dereferenced pointer gives the dynamic type, so a bare `ViewController`
        // or `NavigationController` means the scene opened no screen of its own.
        const auto& type = typeid(*shown);
        EXPECT_NE(type, typeid(ui::ViewController)) << "a screen of its own";
        EXPECT_NE(type, typeid(ui::NavigationController));
        // An alert passes on a non-empty message. Any other screen must put at least one readable
        // text on screen.
        if (auto alert = std::dynamic_pointer_cast<ui::AlertController>(shown))
            EXPECT_FALSE(alert->message().value_or("").empty());
        else
            EXPECT_TRUE(app.waitUntil([&] { return !app.visibleTexts().empty(); })) << type.name();
        // Going back to the tab roots after each scene keeps the next snapshot free of this
        // scene's screen.
        app.backToTabRoots();
    }
    EXPECT_EQ(cases.size(), std::variant_size_v<Scene::Value>) << "every scene";
    package.dispose();
}

}  // namespace
}  // namespace app::testing
