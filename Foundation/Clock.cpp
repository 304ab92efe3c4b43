#include "Foundation/Clock.h"
#include "Foundation/Detail/ProcessWide.h"

#include <chrono>
#include <utility>

namespace foundation {

namespace {

detail::ProcessWide<Clock>& installed()
{
    static detail::ProcessWide<Clock> clock;
    return clock;
}

} // namespace

std::shared_ptr<Clock> Clock::system()
{
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}

std::shared_ptr<Clock> Clock::current()
{
    auto clock = installed().get();
    return clock ? clock : system();
}

void Clock::install(std::shared_ptr<Clock> clock)
{
    installed().exchange(std::move(clock));
}

Date SystemClock::now() const
{
    using namespace std::chrono;
    const auto since1970 = duration_cast<duration<double>>(system_clock::now().time_since_epoch());
    return Date::fromTimeIntervalSince1970(since1970.count());
}

TestClock::TestClock(Date start) : now_(start) {}

Date TestClock::now() const
{
    std::lock_guard lock(mutex_);
    return now_;
}

void TestClock::set(Date date)
{
    std::lock_guard lock(mutex_);
    now_ = date;
}

void TestClock::advance(TimeInterval seconds)
{
    std::lock_guard lock(mutex_);
    now_ += seconds;
}

ScopedClock::ScopedClock(std::shared_ptr<Clock> clock) : previous_(installed().exchange(std::move(clock))) {}

ScopedClock::~ScopedClock()
{
    installed().exchange(std::move(previous_));
}

Date Date::now()
{
    return Clock::current()->now();
}

TimeInterval Date::timeIntervalSinceNow() const
{
    return timeIntervalSince(now());
}

} // namespace foundation
