// The account tab's root on Qt's offscreen platform, as the app shows it in its tab bar: signed
// out, and signed in as each demo member of the bundled data, then signed out again. Each state
// writes a PNG.
#include "App/Tests/Account/AccountTestSupport.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/Tests/Support/UtcDate.h"
#include "App/UI/Account/AccountListOptionView.h"
#include "App/UI/Account/AccountNavigator.h"

#include "Domain/Testing/FakeServices.h"

#include "Foundation/Bundle.h"
#include "Foundation/Clock.h"
#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/ScrollView.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include <limits>

namespace {

using namespace app::testing;
using domain::AuthenticationState;

// One demo member: the data pushed into the fake services, and what the account screen must then
// show or hide.
struct Member {
    const char* name;
    domain::UserProfile profile;
    domain::Allocation allocation;
    std::vector<std::string> shown;   // identifiers that must be on screen
    std::vector<std::string> hidden;  // identifiers that must not
    std::vector<std::string> texts;   // texts that must be on screen
};

// Puts the arguments in the order the table lists them (title, names, number, billing, type) and
// passes them to profile() in its own order.
domain::UserProfile memberProfile(const char* title, const char* forename, const char* surname, const char* number,
                                  bool onwardBilling, domain::ConsumerType type)
{
    return profile(type, onwardBilling, title, forename, surname, number);
}

// Puts the creation date first for the table and reorders the arguments for allocation(). Each
// Counts is {used, pending, remaining}, and memberCharge belongs to the member entitlement.
domain::Allocation memberAllocation(foundation::Date created, bool shared, const char* freeGuests, Counts member,
                                    Counts guest, std::optional<foundation::Date> validTo,
                                    domain::VisitCharge memberCharge, domain::VisitCharge guestCharge)
{
    return allocation(member, guest, shared, freeGuests, validTo, created, std::move(memberCharge),
                      std::move(guestCharge));
}

// The demo members of the bundled data set, as the data services deliver them.
std::vector<Member> demoMembers()
{
    // The largest int64 is given as remaining visits. The unlimited case expects the "Unlimited
    // visits" text and the infinite image for it.
    const auto unlimited = std::numeric_limits<std::int64_t>::max();
    // Each entry's name is also its screenshot name. The last entry uses the same data as the
    // card-expired member except for the onward-billing flag and the consumer type, so those two
    // flags alone decide whether the entitlements appear.
    return {
        {"account-demo-full",
         memberProfile("Ms", "Amélie", "Hartmann", "4410 2201 7781 0001", false, domain::ConsumerType::full),
         memberAllocation(utc(2024, 6, 1, 8), false, "1", {4, 1, 7}, {2, 0, 4}, utc(2030, 3, 31, 23, 59),
                          {"27.50", "GBP", "FIXS"}, {"27.50", "GBP", "FIXS"}),
         {"member entitlements", "guest entitlements", "entitlements footer"},
         {"accountLoginButton"},
         {"Ms Amélie Hartmann", "4410 2201 7781 0001", "Visit history", "Log out",
          "Each further visit costs 27.50 GBP. Your entitlements are valid until 31 Mar 2030."}},
        {"account-demo-expired",
         memberProfile("Mr", "Jonas", "Berg", "4410 2201 7781 0002", false, domain::ConsumerType::full),
         memberAllocation(utc(2022, 12, 1, 8), true, "0", {10, 0, 2}, {0, 0, 0}, utc(2023, 1, 31, 23, 59),
                          {"32.00", "EUR", "FIXS"}, {"32.00", "EUR", "FIXS"}),
         {"member entitlements", "entitlements footer"},
         {"accountLoginButton", "guest entitlements"},
         {"Mr Jonas Berg", "4410 2201 7781 0002"}},
        // Billed onward and of no full membership: no visit history and no entitlements.
        {"account-demo-cardexpired",
         memberProfile("Dr", "Rosa", "Lindqvist", "4410 2201 7781 0003", true, domain::ConsumerType::unknown),
         memberAllocation(utc(2024, 5, 20, 8), false, "2", {12, 0, unlimited}, {1, 1, 3}, std::nullopt,
                          {"0.00", "USD", "NONE"}, {"25.00", "USD", "FIXS"}),
         {},
         {"accountLoginButton", "member entitlements"},
         {"Dr Rosa Lindqvist", "4410 2201 7781 0003"}},
        // A full member billed onward: the visit-history row alone, without entitlements.
        {"account-demo-onward",
         memberProfile("Mr", "Daniel", "Okafor", "4410 2201 7781 0004", true, domain::ConsumerType::full),
         memberAllocation(utc(2024, 6, 1, 8), false, "1", {3, 0, 9}, {1, 0, 2}, utc(2031, 8, 31, 23, 59),
                          {"0.00", "GBP", "NONE"}, {"0.00", "GBP", "NONE"}),
         {},
         {"accountLoginButton", "member entitlements", "guest entitlements", "entitlements footer"},
         {"Mr Daniel Okafor", "4410 2201 7781 0004", "Visit history", "Log out"}},
        // A full member with unlimited visits, to see the infinity sign in place.
        {"account-unlimited",
         memberProfile("Dr", "Rosa", "Lindqvist", "4410 2201 7781 0003", false, domain::ConsumerType::full),
         memberAllocation(utc(2024, 5, 20, 8), false, "2", {12, 0, unlimited}, {1, 1, 3}, std::nullopt,
                          {"0.00", "USD", "NONE"}, {"25.00", "USD", "FIXS"}),
         {"member entitlements", "guest entitlements", "infinite image"},
         {"accountLoginButton"},
         {"Unlimited visits", "Free guests per visit: 2"}},
    };
}

// Builds the real account flow over the fixture's fake services, pins region, clock and bundle,
// and gives helpers to query what the window shows.
class AccountScreenTests : public ScreenFixture {
protected:
    // The account tab as the app builds it, over fake services.
    void showAccount()
    {
        // The navigator is kept as a member so it outlives showAccount for as long as the test
        // runs.
        navigator = std::make_shared<app::AccountNavigator>(services, appNavigator);
        show(navigator->start(), app::Tab::account);
        settle();
        // The entitlements fade in over 0.3 s.
        ui::Animation::finishAll();
        // Settling again runs whatever finishing the animations left queued, so screenshots and
        // checks see the final state.
        settle();
    }
    // Whether a view with that identifier is on screen now.
    bool onScreen(const std::string& identifier)
    {
        // A view that is absent counts as off screen. isVisible also turns false when any ancestor
        // is hidden, but a view scrolled outside the window still counts as visible.
        auto* view = ui::test::findView(identifier, window.get());
        return view && view->isVisible();
    }
    // Whether any visible label shows exactly that text.
    bool showsText(const std::string& text)
    {
        for (auto* label : all<ui::Label>()) {
            // Only an exact, whole-text match counts; a label that merely contains the text does
            // not.
            if (label->isVisible() && label->text() == text)
                return true;
        }
        return false;
    }
    // Every view of type T in the window. (Views carry no meta-object of their own, so
    // findChildren cannot tell them apart.)
    template <class T>
    std::vector<T*> all()
    {
        std::vector<T*> found;
        // findChildren searches all descendants by default, and the cast keeps only those of type
        // T.
        for (auto* child : window->findChildren<QWidget*>()) {
            if (auto* view = dynamic_cast<T*>(child))
                found.push_back(view);
        }
        return found;
    }
    // The app's own bundle, for the version it names.
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The previous main bundle is saved so TearDown can put it back for later tests. The
        // "Version 1.0.0" text checked when signed out comes from the bundle installed here.
        previousBundle = foundation::Bundle::main();
        foundation::Bundle::setMain(std::make_shared<foundation::Bundle>(VELTORA_APP_RESOURCES));
    }
    void TearDown() override
    {
        // The bundle is restored before the base TearDown, undoing SetUp in reverse order.
        foundation::Bundle::setMain(previousBundle);
        ScreenFixture::TearDown();
    }

    std::shared_ptr<const foundation::Bundle> previousBundle;
    foundation::ScopedRegion region{foundation::Region{"en_GB", "Europe/London"}};
    // Members are built in declaration order, so clock exists before installedClock installs it
    // for the fixture's lifetime. Together with the region they keep date texts stable.
    std::shared_ptr<foundation::TestClock> clock = std::make_shared<foundation::TestClock>(utc(2024, 6, 1, 9, 5));
    foundation::ScopedClock installedClock{clock};
    std::shared_ptr<app::AccountNavigator> navigator;
};

}  // namespace

TEST_F(AccountScreenTests, SignedOutTheTabOffersSignInAndTheFourRows)
{
    // Nothing is pushed into the fakes, so the screen is built in their default signed-out state.
    showAccount();
    screenshot("account-signed-out");

    EXPECT_TRUE(onScreen("accountLoginButton"));
    EXPECT_FALSE(onScreen("member entitlements"));
    for (const char* text : {"Language", "Terms of use", "Conditions of use", "Privacy policy", "Version 1.0.0"})
        EXPECT_TRUE(showsText(text)) << text;
    EXPECT_FALSE(showsText("Log out"));
    tap("accountLoginButton");
    // Tapping sign-in must ask for the login scene exactly once and for nothing else.
    EXPECT_EQ(appNavigator->scenes, std::vector<std::string>{"login"});
}

// One screen per member: the fixture shows one screen in its window.
class AccountMemberScreenTests : public AccountScreenTests, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(AccountMemberScreenTests, DemoMemberSeesTheirNameNumberAndEntitlements)
{
    // The member is copied out of a fresh list; at() throws if the index runs past the list.
    const auto member = demoMembers().at(GetParam());
    SCOPED_TRACE(member.name);
    // Both states are pushed before showAccount, so the screen is built already signed in with the
    // allocation stored.
    services->authentication->state.onNext(AuthenticationState::authenticated(member.profile));
    services->allocation->storedAllocation.onNext(member.allocation);
    showAccount();
    screenshot(member.name);
    for (const auto& identifier : member.shown)
        EXPECT_TRUE(onScreen(identifier)) << identifier;
    for (const auto& identifier : member.hidden)
        EXPECT_FALSE(onScreen(identifier)) << identifier;
    for (const auto& text : member.texts)
        EXPECT_TRUE(showsText(text)) << text;
}

// Range is half-open, from 0 up to but not including the size, so there is exactly one instance
// per demo member.
INSTANTIATE_TEST_SUITE_P(DemoMembers, AccountMemberScreenTests, ::testing::Range(std::size_t(0), demoMembers().size()));

TEST_F(AccountScreenTests, LoggingOutReturnsToTheSignedOutLookWithNothingOfTheMemberLeft)
{
    const auto member = demoMembers().front();
    services->authentication->state.onNext(AuthenticationState::authenticated(member.profile));
    services->allocation->storedAllocation.onNext(member.allocation);
    // The logout hook clears the stored allocation first and only then signs out, so the screen
    // never sees the member signed out with an allocation still stored.
    services->authentication->onLogout = [this] {
        services->allocation->storedAllocation.onNext(std::nullopt);
        services->authentication->state.onNext(AuthenticationState::inauthenticated());
    };
    showAccount();
    ASSERT_TRUE(showsText("Ms Amélie Hartmann"));
    auto scrolls = all<ui::ScrollView>();
    ASSERT_EQ(scrolls.size(), 1u);
    // Equal widths show that no scroll bar reserves space beside the content.
    EXPECT_EQ(scrolls.front()->contentView()->width(), window->width()) << "no scroll bar takes width";
    for (auto* bar : window->findChildren<QScrollBar*>())
        EXPECT_FALSE(bar->isVisible()) << "no desktop scroll bar";

    // The last row is the log-out row, below the first screen: a finger drags it up into sight and
    // taps it.
    app::AccountListOptionView* logout = nullptr;
    // The row without a visible separator is taken as the log-out row; if several rows match, the
    // last one found wins.
    for (auto* row : all<app::AccountListOptionView>()) {
        if (row->isVisible() && !row->isSeparatorVisible())
            logout = row;
    }
    ASSERT_NE(logout, nullptr);
    const int logoutTop = logout->mapTo(window.get(), QPoint(0, 0)).y();
    // This check makes sure the drag below is needed to reach the row.
    ASSERT_GT(logoutTop + logout->height(), window->height()) << "the row starts out of sight";
    // Dragging from y 700 up to y 100 moves the finger 600 points upward, which scrolls the
    // content up.
    drag({195, 700}, {195, 100});
    const double offset = scrolls.front()->contentOffset().y();
    EXPECT_GT(offset, 0);
    // The row must move by exactly the content offset, which shows it sits inside the scrolled
    // content view.
    EXPECT_EQ(logout->mapTo(window.get(), QPoint(0, 0)).y(), logoutTop - int(offset)) << "the column moved";
    screenshot("account-scrolled");
    // The row's centre is mapped again after scrolling, so the tap lands where the row now is.
    tapAt(logout->mapTo(window.get(), logout->rect().center()));
    screenshot("account-after-logout");

    EXPECT_TRUE(onScreen("accountLoginButton"));
    EXPECT_FALSE(showsText("Ms Amélie Hartmann"));
    EXPECT_FALSE(showsText("4410 2201 7781 0001"));
    EXPECT_FALSE(showsText("Log out"));
    EXPECT_FALSE(onScreen("member entitlements"));
    // Logging out must also clear the visit history exactly once.
    EXPECT_EQ(services->log->count("visitHistory.removeAllVisits"), 1u);
}

TEST_F(AccountScreenTests, EveryAppearanceHidesTheBarAndRefreshesTheAllocationOnce)
{
    services->authentication->state.onNext(AuthenticationState::authenticated(demoMembers().front().profile));
    // The refresh completes at once, so each appearance leaves exactly one logged call.
    services->allocation->onUpdateAllocation = [] { return rx::Completable::empty(); };
    showAccount();
    EXPECT_TRUE(stack().isNavigationBarHidden());
    EXPECT_EQ(services->log->count("allocation.updateAllocation"), 1u);

    // Back from a screen pushed above, which shows the bar.
    stack().pushViewController(std::make_shared<ui::ViewController>(), false);
    stack().setNavigationBarHidden(false);
    stack().popViewController(false);
    settle();
    EXPECT_TRUE(stack().isNavigationBarHidden());
    // Appearing again must hide the bar again and start a second refresh.
    EXPECT_EQ(services->log->count("allocation.updateAllocation"), 2u);
}

TEST_F(AccountScreenTests, InGermanTheVisitHistoryRowReadsAsTheScreenItOpens)
{
    // The language is switched before the screen is built, so every text comes out in German from
    // the start.
    tables.localize().setCurrentLanguage("de");
    const auto member = demoMembers().front();
    services->authentication->state.onNext(AuthenticationState::authenticated(member.profile));
    services->allocation->storedAllocation.onNext(member.allocation);
    showAccount();
    screenshot("account-demo-full-german");
    const std::string title = app::localized("visitHistory.title");
    EXPECT_EQ(title, "Besuchsverlauf");
    ASSERT_TRUE(showsText(title));
    // Every visible row whose first label reads the German title is tapped. If none matches, no
    // scene is recorded and the last check fails.
    for (auto* row : all<app::AccountListOptionView>()) {
        auto* label = firstDescendant<ui::Label>(*row);
        if (row->isVisible() && label && label->text() == title)
            ui::test::tap(row);
    }
    settle();
    EXPECT_EQ(appNavigator->scenes, std::vector<std::string>{"visitHistory"});
}
