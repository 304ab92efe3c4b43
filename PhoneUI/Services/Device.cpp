/*
 * Answers device questions from the user defaults, the primary screen and the key window. Each
 * answer falls back to a default when the application, screen or window is absent, so it can be
 * asked before any of them exists.
 */
#include "PhoneUI/Services/Device.h"

#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"

#include "Foundation/UUID.h"
#include "Foundation/UserDefaults.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace ui {

namespace {
constexpr const char* kVendorIdentifierKey = "ui.identifierForVendor";
}

std::string Device::identifierForVendor(foundation::UserDefaults& defaults)
{
    // A stored value is reused only when it parses as a UUID.
    if (const auto stored = defaults.string(kVendorIdentifierKey); stored && foundation::UUID::fromString(*stored))
        return *stored;
    // A missing or damaged value is replaced; a failed write keeps it in memory
    // and the defaults retry on their next write.
    std::string identifier = foundation::UUID().uuidString();
    defaults.set(kVendorIdentifierKey, identifier);
    return identifier;
}

std::string Device::identifierForVendor()
{
    return identifierForVendor(*foundation::UserDefaults::standard());
}

double Device::screenScale()
{
    // The qobject_cast checks that the running application is a GUI one before the primary screen
    // is asked; otherwise the scale is 1.
    const QScreen* screen
        = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->devicePixelRatio() : 1.0;
}

bool Device::isCompact()
{
    const Application* application = Application::sharedIfExists();
    const Window* window = application ? application->keyWindow() : nullptr;
    const double width = window ? window->width() : Window::defaultWidth;
    // Example: a 320-point window at scale 2 gives 640 and is compact, while at scale 3 it gives
    // 960 and is not. lround absorbs the rounding of fractional scales.
    return std::lround(width * screenScale()) == 640;
}

} // namespace ui
