/*
 * Wraps two platform services: the vendor identifier as an optional string, and the keyboard's
 * show and hide notifications as one stream of heights.
 */
#include "App/Shared/UI/Helpers/DeviceHelpers.h"

#include "PhoneUI/Services/Device.h"
#include "PhoneUI/Services/Keyboard.h"

#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Schedulers/MainScheduler.h"

namespace app {

std::optional<std::string> UIDevice::uuidString()
{
    std::string identifier = ui::Device::identifierForVendor();
    // An empty identifier is taken to mean the platform has none.
    if (identifier.empty())
        return std::nullopt;
    return identifier;
}

rx::Observable<double> RxKeyboardType::keyboardHeight() const
{
    auto shown = ui::Keyboard::willShow().map(
        [](const ui::KeyboardNotification& notification) { return notification.frameBegin.height(); });
    auto hidden = ui::Keyboard::willHide().map([](const ui::KeyboardNotification&) { return 0.0; });
    // merge passes values on as either stream emits them, so the latest value follows the latest
    // keyboard event.
    return rx::merge(shown, hidden).observeOn(rx::MainScheduler::instance());
}

}  // namespace app
