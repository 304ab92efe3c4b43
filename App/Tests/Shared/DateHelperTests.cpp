/*
 * Tests the app's date helpers under a New York region, where local midnight is not UTC midnight,
 * covering month boundaries, card expiry and formatter output. The fixture's ScopedRegion holds
 * for each test, and `local` builds dates from local wall-clock components.
 */
#include "App/Shared/Extensions/DateHelpers.h"

#include "Foundation/Calendar.h"

#include <gtest/gtest.h>

using foundation::Calendar;
using foundation::Date;
using foundation::DateComponents;

namespace {
class DateHelperTests : public ::testing::Test {
protected:
    // A device in New York: local midnight is not UTC midnight.
    foundation::ScopedRegion region{foundation::Region{"en_US", "America/New_York"}};

    // Goes through Calendar::current(), so the result follows the scoped region; seconds are
    // always zero and hour and minute default to midnight.
    static Date local(int year, int month, int day, int hour = 0, int minute = 0)
    {
        return *Calendar::current().date(DateComponents{year, month, day, hour, minute, 0});
    }
};
}  // namespace

TEST_F(DateHelperTests, MonthBoundariesAreLocalMidnights)
{
    EXPECT_EQ(app::startOfMonth(local(2025, 3, 15, 18, 30)), local(2025, 3, 1));
    for (int day : {1, 9, 31}) {
        // The time of day in the input is dropped: any day of March, even at 23:59, gives local
        // midnight of the 31st.
        EXPECT_EQ(app::endOfMonth(local(2025, 3, day, 23, 59)), local(2025, 3, 31)) << day;
        // An offset of 1 steps back one day from the last: 31 March gives 30 March.
        EXPECT_EQ(app::endOfMonth(local(2025, 3, day), 1), local(2025, 3, 30)) << day;
    }
    // 2024 is a leap year, so February ends on the 29th and an offset of 1 lands on the 28th.
    EXPECT_EQ(app::endOfMonth(local(2024, 2, 10), 1), local(2024, 2, 28));
}

TEST_F(DateHelperTests, CardExpiresOnTheSecondToLastDayOfItsMonth)
{
    struct Case {
        const char* expiry;
        Date at;
        bool expired;
    };
    // Expiry flips at local midnight that starts the second-to-last day, and an empty string,
    // "March 2025" or month 13 all count as not expired.
    const Case cases[] = {
        {"03/25", local(2025, 3, 29, 23, 59), false},
        {"03/25", local(2025, 3, 30), true},
        {"03/25", local(2026, 1, 1), true},
        {"02/24", local(2024, 2, 27, 23, 59), false},
        {"02/24", local(2024, 2, 28), true},
        {"12/99", local(2030, 1, 1), false},  // read as 2099
        {"", local(2030, 1, 1), false},
        {"March 2025", local(2030, 1, 1), false},
        {"13/25", local(2030, 1, 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::isCardExpired(c.expiry, c.at), c.expired) << c.expiry;
}

TEST_F(DateHelperTests, FormatterFromAPatternUsesTheDevicesRegion)
{
    EXPECT_EQ(foundation::DateFormatter("yyyy").string(local(2025, 3, 1)), "2025");
}

TEST_F(DateHelperTests, SharedFormatterFollowsAChangeOfTheDevicesRegion)
{
    // 23:30 UTC on 31 December 2024.
    const Date newYearsEve = Date::fromTimeIntervalSince1970(1735687800);
    // 23:30 UTC is 18:30 in New York, still 2024, but 00:30 on 1 January 2025 in Berlin, so the
    // second call only passes if the shared formatter takes up the new region.
    EXPECT_EQ(app::deviceDateFormatter("yyyy MMM").string(newYearsEve), "2024 Dec");
    foundation::ScopedRegion berlin(foundation::Region{"de_DE", "Europe/Berlin"});
    EXPECT_EQ(app::deviceDateFormatter("yyyy MMM").string(newYearsEve), "2025 Jan.");
}
