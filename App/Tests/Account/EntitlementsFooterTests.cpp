// The entitlements footer model: the relative time of the last update across minute, hour, day
// and clock-change boundaries on virtual time, its minute refresh, the charge and validity line.
#include "App/Shared/Extensions/RelativeTime.h"
#include "App/Tests/Account/AccountTestSupport.h"
#include "App/Tests/Support/UtcDate.h"
#include "App/UI/Account/EntitlementsFooterViewModel.h"

#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/Recorder.h"
#include "Rx/Testing/TestScheduler.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;
using foundation::Date;
using Text = std::optional<std::string>;

// Now is a fixed instant plus the test scheduler's virtual time.
class VirtualClock final : public foundation::Clock {
public:
    // Virtual time zero is `start`, so advancing the scheduler moves "now" by the same amount.
    VirtualClock(std::shared_ptr<rx::TestScheduler> scheduler, Date start)
        : scheduler_(std::move(scheduler)), start_(start)
    {
    }
    Date now() const override { return start_ + scheduler_->now(); }

private:
    std::shared_ptr<rx::TestScheduler> scheduler_;
    Date start_;
};

// Members initialise in declaration order. `scheduler` and `start` must stay above `clock`, whose
// initialiser uses them.
class EntitlementsFooterTests : public ::testing::Test {
protected:
    AccountTexts texts;
    // London is the region for the tests unless a test installs another, as the Kiritimati case
    // does.
    foundation::ScopedRegion region{foundation::Region{"en_GB", "Europe/London"}};
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    const Date start = utc(2026, 6, 1, 12);
    foundation::ScopedClock clock{std::make_shared<VirtualClock>(scheduler, start)};
    rx::DisposeBag bag;
};

}  // namespace

TEST_F(EntitlementsFooterTests, RelativeTimeShowsOnlyTheLargestUnitThatIsNotZero)
{
    // A UTC calendar, so no clock change interferes with the boundaries checked here.
    const foundation::Calendar calendar(foundation::Region{"en_GB", "UTC"});
    // Negative and sub-second gaps read "just now", since partial seconds are dropped. Smaller
    // units are never shown: 61 minutes reads "1 hour ago" and 47h59m reads "1 day ago".
    const std::vector<std::pair<double, std::string>> cases{
        {-30, "just now"},           {0, "just now"},
        {0.9, "just now"},           {1, "1 second ago"},
        {59, "59 seconds ago"},      {60, "1 minute ago"},
        {3599, "59 minutes ago"},    {61 * 60, "1 hour ago"},
        {23 * 3600 + 3599, "23 hours ago"}, {25 * 3600, "1 day ago"},
        {47 * 3600 + 59 * 60, "1 day ago"}, {48 * 3600, "2 days ago"},
        {400 * 86400.0, "400 days ago"},
    };
    for (const auto& [elapsed, text] : cases)
        EXPECT_EQ(app::RelativeTime::between(start, start + elapsed, calendar).text(), text) << elapsed;
}

TEST_F(EntitlementsFooterTests, ADayAcrossAClockChangeIsOneCalendarDay)
{
    const foundation::Calendar london(foundation::Region{"en_GB", "Europe/London"});
    struct Case {
        const char* name;
        Date from, to;
        app::RelativeTime expected;
    };
    // The expected values are days, hours, minutes and seconds. A day counts only when the local
    // clock time is reached again, so 24h30m can still be 0 days.
    const std::vector<Case> cases{
        // Clocks go forward on 29 March: noon to noon is 23 hours.
        {"23-hour day", utc(2026, 3, 28, 12), utc(2026, 3, 29, 11), {1, 0, 0, 0}},
        {"short of it", utc(2026, 3, 28, 12), utc(2026, 3, 29, 10, 30), {0, 22, 30, 0}},
        // Clocks go back on 25 October: 11:00 BST to noon GMT is 25 hours.
        {"25-hour day", utc(2026, 10, 24, 11), utc(2026, 10, 25, 12), {1, 0, 0, 0}},
        {"24 hours in", utc(2026, 10, 24, 11), utc(2026, 10, 25, 11, 30), {0, 24, 30, 0}},
        {"a day and a bit", utc(2026, 10, 24, 11), utc(2026, 10, 26, 11, 59, 59), {1, 23, 59, 59}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::RelativeTime::between(c.from, c.to, london), c.expected) << c.name;
    }
    // Only the largest nonzero field is written, so 0 days and 24 hours reads "24 hours ago".
    EXPECT_EQ(app::RelativeTime::between(utc(2026, 3, 28, 12), utc(2026, 3, 29, 11), london).text(), "1 day ago");
    EXPECT_EQ(app::RelativeTime::between(utc(2026, 10, 24, 11), utc(2026, 10, 25, 11, 30), london).text(),
              "24 hours ago");
}

TEST_F(EntitlementsFooterTests, LastUpdatedTextComesAtOnceThenEveryMinuteAndFollowsTheLanguage)
{
    // Last updated 59 seconds before the start, so the first text is "59 seconds ago".
    rx::BehaviorSubject<std::optional<Date>> lastUpdate{start - 59};
    app::EntitlementsFooterViewModel footer(rx::Observable<std::optional<domain::VisitCharge>>::never(),
                                            rx::Observable<std::optional<Date>>::never(), lastUpdate.asObservable(),
                                            scheduler);
    // A text arrives on subscription, then another at each virtual minute.
    const auto texts = rx::testing::record(footer.lastUpdatedText());
    scheduler->advanceTo(scheduler->ticks(59));
    EXPECT_EQ(texts->elements.size(), 1u);  // nothing new before the minute
    scheduler->advanceTo(scheduler->ticks(60));
    // `this->` is needed because the local `texts` recorder hides the fixture member.
    this->texts.setLanguage("de");
    lastUpdate.onNext(std::nullopt);
    // After the date is cleared, the refreshes at 120 and 180 still emit, each emitting nothing to
    // show. That gives three trailing empty values in all.
    scheduler->advanceTo(scheduler->ticks(180));

    EXPECT_EQ(texts->elements,
              (std::vector<Text>{"Last updated 59 seconds ago", "Last updated 1 minute ago",
                                 "Aktualisiert vor 1 Minute", std::nullopt, std::nullopt, std::nullopt}));
}

TEST_F(EntitlementsFooterTests, InfoLineJoinsAFixedChargeAndTheValidityDayInUTC)
{
    // The device's zone is already in the new year; the validity day stays the UTC one.
    foundation::ScopedRegion kiritimati(foundation::Region{"en_GB", "Pacific/Kiritimati"});
    // 22:30 UTC on 31 December, which is already 1 January in Kiritimati.
    const std::optional<Date> lastDay = utc(2026, 12, 31, 22, 30);
    const domain::VisitCharge fixed{"25.00", "USD", "FIXS"};
    struct Case {
        const char* name;
        std::optional<domain::VisitCharge> charge;
        std::optional<Date> validTo;
        Text info;
    };
    // Only the exact kind "FIXS" produces the charge part. Lower case or a trailing blank drops
    // it. A charge without a validity day keeps its trailing space. With nothing to show, info is
    // empty and showInfo is false.
    const std::vector<Case> cases{
        {"both", fixed, lastDay, "Charge per visit 25.00 USD. Valid until 31 Dec 2026."},
        {"validity only", std::nullopt, lastDay, "Valid until 31 Dec 2026."},
        {"charge only", fixed, std::nullopt, "Charge per visit 25.00 USD. "},
        {"neither", std::nullopt, std::nullopt, std::nullopt},
        {"lower-case kind", domain::VisitCharge{"25.00", "USD", "fixs"}, std::nullopt, std::nullopt},
        {"kind with a blank", domain::VisitCharge{"25.00", "USD", "FIXS "}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        app::EntitlementsFooterViewModel footer(rx::Observable<std::optional<domain::VisitCharge>>::just(c.charge),
                                                rx::Observable<std::optional<Date>>::just(c.validTo),
                                                rx::Observable<std::optional<Date>>::never(), scheduler);
        EXPECT_EQ(rx::testing::record(footer.info())->elements, std::vector<Text>{c.info}) << c.name;
        EXPECT_EQ(rx::testing::record(footer.showInfo())->elements, std::vector<bool>{c.info.has_value()}) << c.name;
    }
}

TEST_F(EntitlementsFooterTests, OnlyTheChargeDrivesTheLineAndEqualVisibilityIsToldOnce)
{
    rx::PublishSubject<std::optional<domain::VisitCharge>> charges;
    rx::PublishSubject<std::optional<Date>> validity;
    app::EntitlementsFooterViewModel footer(charges.asObservable(), validity.asObservable(),
                                            rx::Observable<std::optional<Date>>::never(), scheduler);
    const auto info = rx::testing::record(footer.info());
    const auto shown = rx::testing::record(footer.showInfo());

    // Info needs both inputs. A charge arriving before any validity day yields nothing.
    charges.onNext(domain::VisitCharge{"10", "GBP", "FIXS"});  // before any validity: dropped
    validity.onNext(utc(2027, 1, 15, 0));
    charges.onNext(domain::VisitCharge{"10", "GBP", "FIXS"});
    charges.onNext(domain::VisitCharge{"12", "GBP", "FIXS"});
    // A new validity day alone emits nothing. It is used with the next charge.
    validity.onNext(std::nullopt);  // waits for the next charge
    charges.onNext(std::nullopt);

    EXPECT_EQ(info->elements, (std::vector<Text>{"Charge per visit 10 GBP. Valid until 15 Jan 2027.",
                                                 "Charge per visit 12 GBP. Valid until 15 Jan 2027.", std::nullopt}));
    // Both charge lines share one `true`, because showInfo repeats nothing.
    EXPECT_EQ(shown->elements, (std::vector<bool>{true, false}));
}
