// The entitlement card model (counts, unlimited, "99+", the guest-visits line) and the
// container model (which cards and footer show, and what each is given).
#include "App/Tests/Account/AccountTestSupport.h"
#include "App/UI/Account/EntitlementCounts.h"
#include "App/UI/Account/EntitlementViewModel.h"
#include "App/UI/Account/EntitlementsContainerViewModel.h"

#include "Domain/Testing/FakeUserProfileUseCase.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/Recorder.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using namespace app::testing;
using app::EntitlementCounts;
// The largest int64 is the count meaning "unlimited".
constexpr std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();

class EntitlementModelTests : public ::testing::Test {
protected:
    // Runs everything scheduled in the next 10 virtual ticks.
    void run() { scheduler->advanceTo(scheduler->clock() + 10); }

    // What `source` delivers while the recording lasts.
    template <class T, class Source>
    auto record(const Source& source)
    {
        return rx::testing::record<T>(source.asObservable());
    }

    AccountTexts texts;
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    rx::SharingScheduler::Mock mainScheduler{scheduler};
    rx::DisposeBag bag;
};

// A publish subject with no initial value, so the container sees nothing until a test sends one.
struct FakeAllocation final : domain::FetchAllocationUseCaseType {
    rx::Observable<std::optional<domain::Allocation>> allocation() const override { return subject.asObservable(); }
    rx::PublishSubject<std::optional<domain::Allocation>> subject;
};

}  // namespace

TEST(EntitlementCountsTests, CountsAreWrittenUpToNinetyNineAndOnlyTheLargestIsUnlimited)
{
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "0"}, {7, "7"}, {99, "99"}, {100, "99+"}, {150, "99+"}, {-1, "-1"}, {unlimited, "99+"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(EntitlementCounts::format(count), text) << count;
    EXPECT_TRUE(EntitlementCounts::isInfinite(unlimited));
    // Only the exact maximum is unlimited. One less is a finite count.
    EXPECT_FALSE(EntitlementCounts::isInfinite(unlimited - 1));
}

TEST(EntitlementCountsTests, GuestVisitsLineNeedsAWholeNumberAboveZero)
{
    const std::string format = "%@ free guest visits";
    // Digits with at most one leading "+" are accepted, and leading zeros are dropped. Zero,
    // negatives, blanks, decimals, words, an empty string, a lone or doubled sign, a missing value
    // and one past the largest int64 all give no line. Neither does a number that is itself the
    // "%@" placeholder.
    const std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> cases{
        {"2", "2 free guest visits"},     {"+2", "2 free guest visits"}, {"02", "2 free guest visits"},
        {"150", "150 free guest visits"}, {"0", std::nullopt},           {"-1", std::nullopt},
        {" 2", std::nullopt},             {"2 ", std::nullopt},          {"2.5", std::nullopt},
        {"two", std::nullopt},            {"", std::nullopt},            {"+", std::nullopt},
        {"+-2", std::nullopt},            {std::nullopt, std::nullopt},  {"9223372036854775808", std::nullopt},
        {"%@", std::nullopt},
    };
    for (const auto& [number, line] : cases)
        EXPECT_EQ(EntitlementCounts::guestVisitsLine(number, format), line) << number.value_or("(none)");
}

TEST_F(EntitlementModelTests, CardShowsItsCountsTheUnlimitedCaseAndKeepsThemWhenTheEntitlementGoes)
{
    struct Case {
        Counts counts;
        bool infinite;
        std::string remaining, title, used, pending;
    };
    // Used and pending at the unlimited value read "99+". Only an unlimited remaining count shows
    // the sign, and it blanks the remaining value. A remaining of -1 is shown as it is.
    const std::vector<Case> cases{
        {{0, 0, unlimited}, true, "", "Unlimited visits", "0", "0"},
        {{1, 5, 7}, false, "7", "Visits remaining", "1", "5"},
        {{unlimited, 100, 150}, false, "99+", "Visits remaining", "99+", "99+"},
        {{0, 0, -1}, false, "-1", "Visits remaining", "0", "0"},
    };
    for (const auto& c : cases) {
        // Starting with no entitlement gives no values. Every output records exactly one element
        // per case.
        rx::BehaviorSubject<std::optional<domain::Entitlement>> source{std::nullopt};
        app::EntitlementViewModel card(source.asObservable(), "entitlements.member.title");
        const auto infinite = record<bool>(card.showInfiniteSign());
        const auto remaining = record<std::string>(card.remainingValue());
        const auto title = record<std::string>(card.remainingTitle());
        const auto used = record<std::string>(card.used());
        const auto pending = record<std::string>(card.pending());
        source.onNext(entitlement(c.counts));
        run();
        // Losing the entitlement emits nothing, so the card keeps its last counts.
        source.onNext(std::nullopt);
        run();
        EXPECT_EQ(infinite->elements, std::vector<bool>{c.infinite});
        EXPECT_EQ(remaining->elements, std::vector<std::string>{c.remaining});
        EXPECT_EQ(title->elements, std::vector<std::string>{c.title});
        EXPECT_EQ(used->elements, std::vector<std::string>{c.used});
        EXPECT_EQ(pending->elements, std::vector<std::string>{c.pending});
        EXPECT_EQ(card.titleKey(), "entitlements.member.title");
        // A fresh bag for each case.
        bag = rx::DisposeBag();
    }
}

TEST_F(EntitlementModelTests, CardSubscribesOnceFollowsTheLanguageAndEndsAFailureWithItsFallbacks)
{
    int subscriptions = 0;
    rx::PublishSubject<std::optional<domain::Entitlement>> source;
    rx::BehaviorSubject<std::optional<std::string>> guests{std::string("2")};
    // The subscription counter shows whether the many outputs share a single subscription to the
    // source.
    app::EntitlementViewModel card(source.asObservable().do_({.onSubscribe = [&subscriptions] { ++subscriptions; }}),
                                   "entitlements.member.title", guests.asObservable());
    const auto infinite = record<bool>(card.showInfiniteSign());
    const auto title = record<std::string>(card.remainingTitle());
    const auto used = record<std::string>(card.used());
    const auto line = record<std::optional<std::string>>(card.guestVisits());
    source.onNext(entitlement({3, 0, unlimited}));
    run();
    // A subscriber that arrives after the value still gets it at once.
    const auto late = record<std::string>(card.remainingValue());  // replayed to a late subscriber
    run();
    texts.setLanguage("de");
    run();
    // The failure is not passed on. Each output emits its fallback instead: no sign, an empty used
    // count, the finite caption, and an empty remaining value for the late recorder.
    source.onError(std::make_exception_ptr(std::runtime_error("allocation failed")));
    run();

    EXPECT_EQ(subscriptions, 1);
    EXPECT_EQ(late->elements, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(infinite->elements, (std::vector<bool>{true, false}));
    // Each of the two captions re-emits on the change of language.
    EXPECT_EQ(title->elements,
              (std::vector<std::string>{"Unlimited visits", "Unlimited visits", "Unbegrenzt", "Verbleibende Besuche"}));
    EXPECT_EQ(used->elements, (std::vector<std::string>{"3", ""}));
    // The guest line follows the language but emits no fallback on failure.
    EXPECT_EQ(line->elements, (std::vector<std::optional<std::string>>{"2 free guest visits", "2 Gastbesuche frei"}));
}

TEST_F(EntitlementModelTests, GuestCardFollowsItsRuleOverTheSignedCounts)
{
    struct Case {
        const char* name;
        Counts guest;
        bool shared;
        bool shown;
    };
    // A guest card needs some count above zero and an allowance that is not shared. Negatives
    // count as nothing. A shared allowance hides the card even with 5 remaining.
    const std::vector<Case> cases{
        {"pending only", {0, 1, 0}, false, true},   {"used only", {1, 0, 0}, false, true},
        {"remaining only", {0, 0, 5}, false, true}, {"unlimited", {0, 0, unlimited}, false, true},
        {"all zero", {0, 0, 0}, false, false},      {"all negative", {-1, -1, -1}, false, false},
        {"shared allowance", {0, 0, 5}, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::EntitlementsContainerViewModel::showsGuestEntitlement(allocation({1, 1, 1}, c.guest, c.shared)),
                  c.shown)
            << c.name;
    // No allocation means no guest card.
    EXPECT_FALSE(app::EntitlementsContainerViewModel::showsGuestEntitlement(std::nullopt));
}

TEST_F(EntitlementModelTests, ContainerFlagsEmitOnlyOnChangeAndTheCardsGetTheirParts)
{
    auto allocations = std::make_shared<FakeAllocation>();
    rx::PublishSubject<std::optional<domain::UserProfile>> profileSubject;
    auto profiles = std::make_shared<domain::testing::FakeUserProfileUseCase>();
    profiles->profiles = profileSubject.asObservable();
    app::EntitlementsContainerViewModel container(allocations, profiles, scheduler);
    // The four flags emit only when their value changes.
    const auto member = record<bool>(container.showMemberEntitlement());
    const auto guest = record<bool>(container.showGuestEntitlement());
    const auto footer = record<bool>(container.showEntitlementsFooter());
    const auto shown = record<bool>(container.showEntitlements());
    const auto memberTitle = record<std::string>(container.memberEntitlementViewModel()->remainingValue());
    const auto guestTitle = record<std::string>(container.guestEntitlementViewModel()->remainingValue());
    const auto guestLine = record<std::optional<std::string>>(container.memberEntitlementViewModel()->guestVisits());
    const auto guestCardLine = record<std::optional<std::string>>(container.guestEntitlementViewModel()->guestVisits());
    const auto info = record<std::optional<std::string>>(container.entitlementsFooterViewModel()->info());

    // Each allocation is followed by a run. The second allocation is the only one with a guest
    // number ("3").
    for (const auto& value : std::vector<std::optional<domain::Allocation>>{
             std::nullopt, allocation({0, 0, 4}, {0, 1, 0}, false, "3"), allocation({0, 0, 3}, {0, 2, 0}),
             allocation({0, 0, 3}, {0, 0, 0}), std::nullopt}) {
        allocations->subject.onNext(value);
        run();
    }
    profileSubject.onNext(std::nullopt);
    profileSubject.onNext(profile(domain::ConsumerType::full, true));
    profileSubject.onNext(profile(domain::ConsumerType::full, false));
    // No flag records anything for the profile values or for the profile failure.
    profileSubject.onError(std::make_exception_ptr(std::runtime_error("state failed")));
    run();

    // The middle allocations repeat `true`, and the final one brings `false`, so each flag has
    // three elements.
    EXPECT_EQ(member->elements, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(footer->elements, member->elements);
    EXPECT_EQ(guest->elements, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shown->elements, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(container.memberEntitlementViewModel()->titleKey(), "entitlements.member.title");
    EXPECT_EQ(container.guestEntitlementViewModel()->titleKey(), "entitlements.guest.title");
    // The card values repeat equal counts ("3" twice) and emit nothing when the allocation goes,
    // unlike the flags.
    EXPECT_EQ(memberTitle->elements, (std::vector<std::string>{"4", "3", "3"}));
    EXPECT_EQ(guestTitle->elements, (std::vector<std::string>{"0", "0", "0"}));
    // The member card's guest line emits once per allocation, including both empty ones. Only the
    // second allocation gives it text.
    EXPECT_EQ(guestLine->elements, (std::vector<std::optional<std::string>>{std::nullopt, "3 free guest visits",
                                                                            std::nullopt, std::nullopt, std::nullopt}));
    // The guest card never gets a guest-visits line.
    EXPECT_TRUE(guestCardLine->elements.empty());
    // The member's charge, never the guests'.
    ASSERT_GE(info->elements.size(), 2u);
    // The element from the first allocation carries the member's fixed charge with no validity
    // day.
    EXPECT_EQ(info->elements[1], "Charge per visit 25.00 USD. ");
}
