#pragma once

#include "PhoneUI/Testing/RunUntil.h"

#include <functional>

namespace app::testing {

// Runs the event loop until `done`, or false after a limit generous for a sanitizer build: for
// tests of the real app, whose data work takes its own time.
inline bool runUntil(const std::function<bool()>& done, qint64 limitMilliseconds = 180'000)
{
    return ui::test::runUntil(done, limitMilliseconds);
}

}  // namespace app::testing
