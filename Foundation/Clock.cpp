#include "Foundation/Clock.h"

#include <chrono>
#include <utility>

namespace foundation {

namespace {

std::mutex& installedMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<Clock>& installed()
{
    static std::shared_ptr<Clock> clock;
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
    {
        std::lock_guard lock(installedMutex());
        if (installed())
            return installed();
    }
    return system();
}

void Clock::install(std::shared_ptr<Clock> clock)
{
    std::lock_guard lock(installedMutex());
    installed() = std::move(clock);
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

ScopedClock::ScopedClock(std::shared_ptr<Clock> clock)
{
    std::lock_guard lock(installedMutex());
    previous_ = std::exchange(installed(), std::move(clock));
}

ScopedClock::~ScopedClock()
{
    std::lock_guard lock(installedMutex());
    installed() = std::move(previous_);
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
