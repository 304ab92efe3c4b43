/*
 * Holds the out-of-line bodies for the list helpers: the two ways a failed cell lookup stops the
 * program, and the safe-area rectangle.
 */
#include "App/Shared/UI/Helpers/ListHelpers.h"

#include "PhoneUI/Services/Device.h"

#include <cstdio>
#include <cstdlib>

namespace app {

namespace detail {
void stopWithoutMessage() { std::abort(); }

void stopCouldNotDequeue(const std::string& identifier)
{
    std::fprintf(stderr, "Could not dequeue cell with identifier: %s\n", identifier.c_str());
    std::abort();
}
}  // namespace detail

QRectF safeArea(const ui::View& view)
{
    const ui::EdgeInsets insets = ui::Device::safeAreaInsets();
    // Each inset moves its edge inward, so the right and bottom insets are subtracted.
    return QRectF(view.rect()).adjusted(insets.left, insets.top, -insets.right, -insets.bottom);
}

}  // namespace app
