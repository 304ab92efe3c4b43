#include "App/UI/Root/WindowErrors.h"

#include "App/Shared/UI/Extensions/Alerts.h"
#include "App/UI/Root/RootViewController.h"

#include "PhoneUI/App/Window.h"

#include <memory>

namespace app {

namespace {
// Errors before the app's root controller exists (a failed start-up) get a plain one.
ui::ViewController& retrieveOrCreateRootViewController(ui::Window& window)
{
    if (!std::dynamic_pointer_cast<RootViewController>(window.rootViewController())) {
        window.setRootViewController(std::make_shared<ui::ViewController>());
        if (!window.isKeyWindow())
            window.makeKeyAndVisible();
    }
    return *window.rootViewController();
}
}  // namespace

void presentError(ui::Window& window, const std::exception_ptr& error, bool isFatal)
{
    presentError(retrieveOrCreateRootViewController(window), error, isFatal);
}

}  // namespace app
