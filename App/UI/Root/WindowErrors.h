#pragma once

#include <exception>

namespace ui {
class Window;
}

namespace app {

// "Error" with the error's description on the window (see `presentError` in Alerts.h): over the
// app's root controller when it is the window's root, else over a new plain root controller (the
// window is made key and visible first if it was not).
void presentError(ui::Window& window, const std::exception_ptr& error, bool isFatal = false);

}  // namespace app
