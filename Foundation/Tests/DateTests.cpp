/*
 * Checks Date's conversions between the 1970 and reference-date bases, its arithmetic, ordering
 * and hashing, and how Date::now() reads whichever Clock is installed. ScopedClock installs a
 * clock for its lifetime, after which Clock::current() is the system clock again. TestClock is set
 * and advanced by hand and read while another thread advances it.
 */
#include "Foundation/Clock.h"
#include "Foundation/Date.h"

#include <gtest/gtest.h>

#include <thread>

using foundation::Clock;
using foundation::Date;
using foundation::ScopedClock;
using foundation::TestClock;

TEST(DateTests, ReferenceDateAndEpochAgree)
{
    const Date reference = Date::fromTimeIntervalSinceReferenceDate(0);
    EXPECT_EQ(reference.timeIntervalSince1970(), 978307200.0);
    EXPECT_EQ(Date::fromTimeIntervalSince1970(978307200.0), reference);
    EXPECT_EQ(Date().timeIntervalSinceReferenceDate(), -978307200.0);
}

TEST(DateTests, ArithmeticAndOrderingKeepSubMillisecondSteps)
{
    const Date start = Date::fromTimeIntervalSince1970(1'700'000'000.25);
    // At 1.7e9 seconds a double steps by about 2.4e-7 s, so a 0.0001 s step survives and the
    // differences match within 1e-6.
    const Date later = start.addingTimeInterval(0.0001);
    EXPECT_LT(start, later);
    EXPECT_NE(start, later);
    EXPECT_NEAR(later.timeIntervalSince(start), 0.0001, 1e-6);
    EXPECT_NEAR(later - start, 0.0001, 1e-6);
    // Exact equality holds because 1700000000.25 and 60 are both exactly representable.
    EXPECT_EQ(start + 60.0 - 60.0, start);
    EXPECT_GT(start, start - 1.0);

    Date moving = start;
    moving += 3600;
    EXPECT_EQ(moving, start + 3600);
    moving -= 7200;
    EXPECT_EQ(moving.timeIntervalSince(start), -3600);
}

TEST(DateTests, DistantDatesBoundEveryOrdinaryDate)
{
    const Date ordinary = Date::fromTimeIntervalSince1970(1'700'000'000);
    EXPECT_LT(Date::distantPast(), Date());
    EXPECT_LT(Date::distantPast(), ordinary);
    EXPECT_GT(Date::distantFuture(), ordinary);
    // Far enough back that any "is an update due" check against it passes.
    EXPECT_GT(ordinary.timeIntervalSince(Date::distantPast()), 60.0 * 60 * 24 * 365 * 1900);
}

TEST(DateTests, EqualInstantsHashAlike)
{
    const std::hash<Date> hash;
    // 0.0 and -0.0 compare equal, so their hashes must match. The second pair is one instant, 12.5
    // + 978307200 seconds, reached from either base.
    EXPECT_EQ(hash(Date::fromTimeIntervalSince1970(0.0)), hash(Date::fromTimeIntervalSince1970(-0.0)));
    EXPECT_EQ(hash(Date::fromTimeIntervalSinceReferenceDate(12.5)),
              hash(Date::fromTimeIntervalSince1970(978307212.5)));
}

TEST(ClockTests, NowFollowsTheInstalledClockUntilTheScopeEnds)
{
    const auto clock = std::make_shared<TestClock>(Date::fromTimeIntervalSince1970(1000));
    {
        ScopedClock scope(clock);
        EXPECT_EQ(Date::now(), Date::fromTimeIntervalSince1970(1000));
        clock->advance(2.5);
        EXPECT_EQ(Date::now(), Date::fromTimeIntervalSince1970(1002.5));
        // 1010 - 1002.5 gives 7.5 seconds ahead of the test clock's now.
        EXPECT_EQ(Date::fromTimeIntervalSince1970(1010).timeIntervalSinceNow(), 7.5);
        // set may move the clock backwards, here from 1002.5 to 5.
        clock->set(Date::fromTimeIntervalSince1970(5));
        EXPECT_EQ(Clock::current()->now(), Date::fromTimeIntervalSince1970(5));
    }
    EXPECT_EQ(Clock::current(), Clock::system());
    // The system clock reads the real time: well after 2020 and not frozen.
    EXPECT_GT(Date::now(), Date::fromTimeIntervalSince1970(1'577'836'800));
}

TEST(ClockTests, TestClockCanBeReadWhileAnotherThreadAdvancesIt)
{
    // A default TestClock starts at the reference date, as the final check after 1000 one-second
    // advances shows.
    const auto clock = std::make_shared<TestClock>();
    std::thread writer([&] {
        for (int i = 0; i < 1000; ++i)
            clock->advance(1);
    });
    Date last = clock->now();
    for (int i = 0; i < 1000; ++i) {
        const Date now = clock->now();
        // Reads racing the writer must never see time go backwards.
        EXPECT_GE(now, last);
        last = now;
    }
    writer.join();
    EXPECT_EQ(clock->now().timeIntervalSinceReferenceDate(), 1000);
}
