// The application navigator: the window's root, the selected tab, and where each scene is shown.
#include "App/Tests/Navigator/NavigatorFixture.h"

#include "App/Shared/Extensions/SystemLocalizedString.h"
#include "App/Shared/UI/Helpers/AppNavigationController.h"
#include "App/UI/Card/CardViewController.h"
#include "App/UI/Diagnostics/DiagnosticsViewController.h"
#include "App/UI/FAQCategoryItems/FAQCategoryItemsViewController.h"
#include "App/UI/LanguageSettings/LanguageSettingsViewController.h"
#include "App/UI/Login/LoginViewController.h"
#include "App/UI/LoungeDetails/LoungeDetailsViewController.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersViewController.h"
#include "App/UI/LoungesList/LoungesListViewController.h"
#include "App/UI/Navigator/MembershipPass.h"
#include "App/UI/Navigator/SceneError.h"
#include "App/UI/OfferCode/OfferCodeViewController.h"
#include "App/UI/OfferDetails/OfferDetailsViewController.h"
#include "App/UI/OffersList/OffersListViewController.h"
#include "App/UI/ProfileDetail/ProfileDetailViewController.h"
#include "App/UI/Search/SearchViewController.h"
#include "App/UI/TerminalsList/TerminalsListViewController.h"
#include "App/UI/VisitDetails/VisitDetailsViewController.h"
#include "App/UI/VisitHistory/VisitHistoryViewController.h"
#include "App/UI/WebView/WebViewViewController.h"

#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Tests/PassPackage.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Testing/Recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace {

using app::Scene;
using app::Tab;
using namespace app::testing;

// An airport-only place around the default LHR airport.
domain::EitherAirportOrTerminal place() { return domain::EitherAirportOrTerminal::airport(airport()); }

std::shared_ptr<const app::MembershipPass> membershipPass()
{
    // A pass built from the test pass package's files.
    return app::MembershipPass::fromData(passpackage::package(passpackage::passFiles()));
}

domain::VisitHistoryItem visitHistoryItem()
{
    // A visit history item whose picture stream never emits.
    return domain::VisitHistoryItem(rx::Observable<foundation::Data>::never(), "Sky Lounge", "Terminal 5", "Heathrow",
                                    domain::Visit("V-1", foundation::Date(), foundation::Date(), "L1", 1, "GBP", 0));
}

// Where a scene must end up: pushed on the selected (help) stack or on the account stack,
// presented inside a new app stack, presented with no stack around it, or shown as an alert.
enum class Shown { pushedOnSelectedTab, pushedOnAccountTab, presentedInNewStack, presentedAlone, alert };

struct SceneCase {
    const char* label;
    // A factory rather than a value, so each pass through the loop builds a fresh scene.
    std::function<Scene()> scene;
    Shown shown;
    std::string name;  // the screen's title, or the alert's message
    const std::type_info* screen = nullptr;  // a pushed screen of its own, in place of a title
};

}  // namespace

TEST_F(NavigatorTest, ConstructionShowsTheRootInTheKeyWindowAndPublishesHomeUntilATabIsSelected)
{
    auto& navigator = makeNavigator();
    // The root controller is installed in a window that is made key and visible as the navigator
    // is built.
    EXPECT_EQ(window->rootViewController(), navigator.rootViewController());
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_TRUE(window->isVisible());
    const auto tabs = rx::testing::record(navigator.currentlySelectedTab());
    // The initial value is home. 2 publishes help, 4 and -1 publish nothing, and the repeated 2
    // publishes help again, so the record reads home, help, help.
    navigator.updateSelectedTabObservable(2);
    navigator.updateSelectedTabObservable(4);
    navigator.updateSelectedTabObservable(-1);
    navigator.updateSelectedTabObservable(2);
    EXPECT_EQ(tabs->elements, (std::vector<Tab>{Tab::home, Tab::help, Tab::help}));
}

// With the card tab shown and the help tab selected.
TEST_F(NavigatorTest, EachSceneIsShownWhereItBelongs)
{
    // One row per scene. A row with a screen type is checked by the top screen's dynamic type;
    // otherwise it is checked by title or alert message.
    const SceneCase cases[] = {
        {"error", [] { return Scene::error(std::make_exception_ptr(app::SceneError(app::SceneError::Case::unavailable)), false); },
         Shown::alert, "Unavailble Scene"},
        {"initialDataSyncError", [] { return Scene::initialDataSyncError(); }, Shown::alert,
         app::systemLocalizedString("datasync.initial.alert.message")},
        {"terminalsList", [] { return Scene::terminalsList(airport()); }, Shown::pushedOnSelectedTab, "",
         &typeid(app::TerminalsListViewController)},
        {"loungesAndOffers", [] { return Scene::loungesAndOffers(place()); }, Shown::pushedOnSelectedTab, "",
         &typeid(app::LoungesAndOffersViewController)},
        {"loungeDetails", [] { return Scene::loungeDetails(lounge("L1")); }, Shown::pushedOnSelectedTab, "",
         &typeid(app::LoungeDetailsViewController)},
        {"loungesList", [] { return Scene::loungesList(domain::EitherAirportOrTerminal::terminal(terminal())); },
         Shown::pushedOnSelectedTab, "", &typeid(app::LoungesListViewController)},
        {"offerCode",
         [] {
             return Scene::offerCode(domain::OfferCode("ABC", foundation::Date(), false, "F1", "O-F1", 7),
                                     offer("F1", domain::OfferCategory::spa), "Shop");
         },
         Shown::presentedAlone, "", &typeid(app::OfferCodeViewController)},
        {"offerDetails", [] { return Scene::offerDetails(outletOffer("F1")); }, Shown::pushedOnSelectedTab, "",
         &typeid(app::OfferDetailsViewController)},
        {"offersList", [] { return Scene::offersList(place(), domain::OfferCategory::spa); },
         Shown::pushedOnSelectedTab, "", &typeid(app::OffersListViewController)},
        {"login", [] { return Scene::login(false); }, Shown::presentedInNewStack, "", &typeid(app::LoginViewController)},
        {"login expired", [] { return Scene::login(true); }, Shown::presentedInNewStack, "",
         &typeid(app::LoginViewController)},
        {"webView",
         [] { return Scene::webView(app::WebViewConfigs(*foundation::URL::fromString("https://example.com/terms"), std::nullopt)); },
         Shown::presentedInNewStack, "", &typeid(app::WebViewViewController)},
        {"dmc modally", [] { return Scene::dmc(true); }, Shown::presentedInNewStack, "", &typeid(app::CardViewController)},
        {"dmc pushed", [] { return Scene::dmc(false); }, Shown::pushedOnSelectedTab, "", &typeid(app::CardViewController)},
        {"visitDetails", [] { return Scene::visitDetails(visitHistoryItem()); }, Shown::pushedOnAccountTab, "",
         &typeid(app::VisitDetailsViewController)},
        {"addMembershipPass", [] { return Scene::addMembershipPass(membershipPass()); }, Shown::presentedAlone, ""},
        {"faqCategories", [] { return Scene::faqCategories(domain::FAQCategory("C1", "Cards", 1)); },
         Shown::pushedOnSelectedTab, "", &typeid(app::FAQCategoryItemsViewController)},
        {"diagnostics", [] { return Scene::diagnostics(); }, Shown::presentedAlone, "",
         &typeid(app::DiagnosticsViewController)},
        {"search", [] { return Scene::search(); }, Shown::pushedOnSelectedTab, "", &typeid(app::SearchViewController)},
        {"visitHistory", [] { return Scene::visitHistory(); }, Shown::pushedOnAccountTab, "",
         &typeid(app::VisitHistoryViewController)},
        {"languageSettings", [] { return Scene::languageSettings(); }, Shown::pushedOnSelectedTab, "",
         &typeid(app::LanguageSettingsViewController)},
        {"profileDetails", [] { return Scene::profileDetails(); }, Shown::pushedOnSelectedTab, "",
         &typeid(app::ProfileDetailViewController)},
    };
    // Signed in with a card so the card tab is there; tab 2 is then the help tab, as the assertion
    // below checks.
    signIn(true);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        // A fresh navigator per row, so pushes and presentations from earlier rows do not carry
        // over.
        auto& navigator = makeNavigator();
        tapTab(2);
        const auto help = stack(Tab::help);
        const auto account = stack(Tab::account);
        ASSERT_TRUE(help && account);
        // navigationControllerForSelectedTab follows the tap, which the pushedOnSelectedTab rows
        // rely on.
        ASSERT_EQ(navigator.navigationControllerForSelectedTab(), help);

        navigator.navigate(row.scene());
        // Lets the push or presentation settle before the stacks are inspected.
        ui::test::processEvents();
        const auto presented = navigator.rootViewController()->presentedViewController();
        switch (row.shown) {
        case Shown::pushedOnSelectedTab:
        case Shown::pushedOnAccountTab: {
            // Account rows land on the account stack even with help selected; the other stack is
            // the one that must stay untouched.
            const auto target = row.shown == Shown::pushedOnAccountTab ? account : help;
            const auto other = row.shown == Shown::pushedOnAccountTab ? help : account;
            // Two means the stack's root plus the pushed screen; any other count means the scene
            // landed elsewhere or was pushed more than once.
            ASSERT_EQ(target->viewControllers().size(), 2u);
            if (row.screen)
                EXPECT_EQ(typeid(*target->topViewController()), *row.screen);
            else
                EXPECT_EQ(target->topViewController()->title(), row.name);
            // The other stack keeps only its root and nothing is presented, so the scene went only
            // where expected.
            EXPECT_EQ(other->viewControllers().size(), 1u);
            EXPECT_EQ(presented, nullptr);
            break;
        }
        case Shown::presentedInNewStack: {
            ASSERT_TRUE(presented);
            EXPECT_EQ(typeid(*presented), typeid(app::AppNavigationController));  // the app's stack: the screen's bar
            auto newStack = std::static_pointer_cast<ui::NavigationController>(presented);
            // The screen is the new stack's only controller, and the help stack below is left
            // untouched.
            ASSERT_EQ(newStack->viewControllers().size(), 1u);
            if (row.screen)
                EXPECT_EQ(typeid(*newStack->topViewController()), *row.screen);
            else
                EXPECT_EQ(newStack->topViewController()->title(), row.name);
            EXPECT_EQ(help->viewControllers().size(), 1u);
            break;
        }
        case Shown::presentedAlone:
            ASSERT_TRUE(presented);
            // Shown alone: the presented controller must not be a navigation controller.
            EXPECT_EQ(std::dynamic_pointer_cast<ui::NavigationController>(presented), nullptr);
            // When a row has no screen type and no name, as for addMembershipPass, the presented
            // controller must cast to AddMembershipPassViewController; a name alone is compared
            // with its title.
            if (row.screen)
                EXPECT_EQ(typeid(*presented), *row.screen);
            else if (row.name.empty())
                EXPECT_TRUE(std::dynamic_pointer_cast<app::AddMembershipPassViewController>(presented));
            else
                EXPECT_EQ(presented->title(), row.name);
            break;
        case Shown::alert: {
            // Alerts are presented from the root directly and checked by message, not by a screen
            // type.
            auto alert = std::dynamic_pointer_cast<ui::AlertController>(presented);
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->message(), row.name);
            // Alerts carry a single OK action.
            ASSERT_EQ(alert->actions().size(), 1u);
            EXPECT_EQ(alert->actions().front().title(), "OK");
            break;
        }
        }
    }
}

TEST_F(NavigatorTest, SignInReplacesWhateverTheSelectedStackPresents)
{
    auto& navigator = makeNavigator();
    // Something is already presented from the root before any sign-in is asked for.
    navigator.navigate(Scene::offerCode(domain::OfferCode("ABC", foundation::Date(), false, "F1", "O-F1", 7),
                                        offer("F1", domain::OfferCategory::retail), "Shop"));
    ASSERT_TRUE(navigator.rootViewController()->presentedViewController());

    // The sign-in screen presented, and whether it says the session expired.
    auto presentedSignIn = [&]() -> std::string {
        // Gives "none" when the root presents no navigation controller or its top screen is not
        // the sign-in; otherwise the shown note marks the expired session.
        auto presented = std::dynamic_pointer_cast<ui::NavigationController>(
            navigator.rootViewController()->presentedViewController());
        auto login = presented ? std::dynamic_pointer_cast<app::LoginViewController>(presented->topViewController())
                               : nullptr;
        if (!login)
            return "none";
        return login->loginView().shownNote() ? "sign-in, session expired" : "sign-in";
    };
    navigator.navigate(Scene::login(true));
    ui::test::processEvents();
    // The sign-in took the place of the offer code screen presented before.
    EXPECT_EQ(presentedSignIn(), "sign-in, session expired");

    const auto first = navigator.rootViewController()->presentedViewController();
    navigator.navigate(Scene::login(false));
    ui::test::processEvents();
    // A second sign-in request replaces the first sign-in with a new controller, now without the
    // expired note.
    EXPECT_NE(navigator.rootViewController()->presentedViewController(), first);
    EXPECT_EQ(presentedSignIn(), "sign-in");
}

TEST_F(NavigatorTest, WebPageGoesOverThePresentedSignInAndAddPassOverTheModalCard)
{
    auto& navigator = makeNavigator();
    navigator.navigate(Scene::login(false));
    const auto login = navigator.rootViewController()->presentedViewController();
    navigator.navigate(Scene::webView(app::WebViewConfigs(*foundation::URL::fromString("https://example.com/join"), std::nullopt)));
    // The web page is presented from the sign-in itself while the root still presents the sign-in,
    // so it stacks on top rather than replacing it.
    auto webPage = std::dynamic_pointer_cast<ui::NavigationController>(login->presentedViewController());
    ASSERT_TRUE(webPage);
    EXPECT_TRUE(std::dynamic_pointer_cast<app::WebViewViewController>(webPage->topViewController()));
    EXPECT_EQ(navigator.rootViewController()->presentedViewController(), login);

    // The innermost is dismissed first, then the sign-in, leaving the root presenting nothing
    // before the modal card is shown.
    webPage->dismiss(false);
    login->dismiss(false);
    navigator.navigate(Scene::dmc(true));
    const auto card = navigator.rootViewController()->presentedViewController();
    ASSERT_TRUE(card);
    navigator.navigate(Scene::addMembershipPass(membershipPass()));
    // The add-pass screen likewise goes on top of the card rather than replacing it.
    EXPECT_TRUE(std::dynamic_pointer_cast<app::AddMembershipPassViewController>(card->presentedViewController()));
}

TEST_F(NavigatorTest, AccountScenesFindTheAccountStackWhetherOrNotTheCardTabIsShown)
{
    for (const bool withCard : {false, true}) {
        SCOPED_TRACE(withCard);
        // Signed in before the navigator is built, since the tab count is checked right after:
        // three tabs without the card, four with it, and the account tab is last either way.
        signIn(withCard);
        auto& navigator = makeNavigator();
        ASSERT_EQ(navigator.tabBarController()->viewControllers().size(), withCard ? 4u : 3u);
        const auto account = navigator.tabBarController()->viewControllers().back();
        EXPECT_EQ(stack(Tab::account), account);
        navigator.navigate(Scene::visitHistory());
        // Both account scenes go on the account stack though no tab was tapped.
        navigator.navigate(Scene::visitDetails(visitHistoryItem()));
        // Three controllers: the account root, visit history and visit details; home stays at its
        // root.
        EXPECT_EQ(stack(Tab::account)->viewControllers().size(), 3u);
        EXPECT_EQ(stack(Tab::home)->viewControllers().size(), 1u);
    }
}

TEST_F(NavigatorTest, ScenesWithoutTheirStackAreDropped)
{
    auto& navigator = makeNavigator();
    // Before the tab bar controller has any stack, nothing is found.
    navigator.tabBarController()->setViewControllers({});
    // None of these finds a stack. The pushed scenes and even the presented sign-in are dropped,
    // and no selected stack is reported.
    navigator.navigate(Scene::search());
    navigator.navigate(Scene::visitHistory());
    navigator.navigate(Scene::login(false));
    EXPECT_EQ(navigator.rootViewController()->presentedViewController(), nullptr);
    EXPECT_EQ(navigator.navigationControllerForSelectedTab(), nullptr);
}
