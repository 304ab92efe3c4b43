#pragma once

#include "Foundation/Date.h"

#include <memory>
#include <mutex>

namespace foundation {

// Where "now" comes from. Code that reads the time goes through a clock so that tests can set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;

    // The process-wide clock behind Date::now(); the system clock unless one was installed.
    static std::shared_ptr<Clock> current();
    // Installs `clock` as the process-wide clock; nullptr restores the system clock.
    static void install(std::shared_ptr<Clock> clock);
    static std::shared_ptr<Clock> system();
};

// The wall clock of the machine.
class SystemClock final : public Clock {
public:
    Date now() const override;
};

// A clock that only moves when told to; safe to read and set from several threads.
class TestClock final : public Clock {
public:
    explicit TestClock(Date start = Date::fromTimeIntervalSinceReferenceDate(0));

    Date now() const override;
    void set(Date date);
    void advance(TimeInterval seconds);

private:
    mutable std::mutex mutex_;
    Date now_;
};

// Installs a clock for the lifetime of a scope and puts the previous one back.
class ScopedClock {
public:
    explicit ScopedClock(std::shared_ptr<Clock> clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    std::shared_ptr<Clock> previous_;
};

} // namespace foundation
