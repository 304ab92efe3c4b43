#pragma once

#include "PhoneUI/Views/View.h"

#include <string>

namespace foundation {
class UserDefaults;
}

namespace ui {

// Facts about the device the app runs on.
class Device {
public:
    // The identifier under which this installation presents itself: a random
    // UUID made on first use and kept in the user defaults, so the same one
    // comes back after a restart.
    static std::string identifierForVendor(foundation::UserDefaults& defaults);
    // The same, from the standard user defaults.
    static std::string identifierForVendor();

    // Device pixels per point of the primary screen; 1 without a screen.
    static double screenScale();
    // Whether the phone screen is the small one, 640 pixels across: the key
    // window's width (the default window's before there is one) at the scale.
    static bool isCompact();
    // Nothing of the window is covered by hardware or system bars here.
    static EdgeInsets safeAreaInsets() { return {}; }
};

} // namespace ui
