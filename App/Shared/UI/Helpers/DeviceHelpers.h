#pragma once

#include "Rx/Observable.h"

#include <optional>
#include <string>

namespace app {

namespace UIDevice {
// The identifier this installation presents to the data services, in the standard UUID text
// form; asked anew on every read. Optional for callers: a platform may have none.
std::optional<std::string> uuidString();
}  // namespace UIDevice

// For a screen controller that follows the on-screen keyboard.
class RxKeyboardType {
public:
    virtual ~RxKeyboardType() = default;

    // The keyboard's height as it starts to show (from its frame at the start of the move), and 0
    // as it starts to hide, for notifications posted after subscribing, on the main thread. It
    // never ends by itself.
    rx::Observable<double> keyboardHeight() const;
};

}  // namespace app
