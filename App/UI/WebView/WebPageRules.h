#pragma once

#include <algorithm>

namespace app::webPage {

// A response is shown only when it is an HTTP response below 400.
inline bool isResponseAllowed(bool isHTTP, int statusCode) { return isHTTP && statusCode < 400; }

// The header's shadow grows with the first points of scrolling and then stays.
inline double shadowOpacity(double verticalOffset)
{
    constexpr double fadeDistance = 16;
    constexpr double maximumOpacity = 0.24;
    return std::min(std::max(verticalOffset / fadeDistance, 0.0), maximumOpacity);
}

}  // namespace app::webPage
