#pragma once

#include "App/Analytics/ScreenEvent.h"

#include <optional>

namespace app {

// The two segments of the help screen, by their position in the control.
enum class HelpSegment { faq = 0, contactUs = 1 };

// No segment for any other position (-1 while the control has none selected).
inline std::optional<HelpSegment> helpSegmentFromRawValue(int rawValue)
{
    switch (rawValue) {
    case 0: return HelpSegment::faq;
    case 1: return HelpSegment::contactUs;
    default: return std::nullopt;
    }
}

inline int rawValue(HelpSegment segment) { return static_cast<int>(segment); }

// Each segment is tracked as a screen of its own.
inline ScreenEvent::Screen screen(HelpSegment segment)
{
    return segment == HelpSegment::faq ? ScreenEvent::Screen::faq : ScreenEvent::Screen::contactUs;
}

}  // namespace app
