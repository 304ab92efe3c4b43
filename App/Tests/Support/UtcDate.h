#pragma once

#include "Foundation/Calendar.h"

namespace app::testing {

// An instant given as UTC calendar fields.
inline foundation::Date utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return *foundation::Calendar(foundation::Region{"en_GB", "UTC"})
                .date({.year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second});
}

}  // namespace app::testing
