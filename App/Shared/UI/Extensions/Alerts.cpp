/*
 * Builds alerts from a title, a message and buttons, turns a captured exception into text, and
 * shows error alerts in three forms: dismissable, fatal with no button, and with a retry button.
 */
#include "App/Shared/UI/Extensions/Alerts.h"

#include "App/Shared/Extensions/SystemLocalizedString.h"

#include "PhoneUI/Views/View.h"

namespace app {

namespace {
const std::string errorTitle = "Error";
}  // namespace

std::shared_ptr<ui::AlertController> makeAlert(const std::string& title, const std::string& message,
                                               const std::optional<std::string>& dismissButton)
{
    auto alert = std::make_shared<ui::AlertController>(title, message);
    // Without a dismiss title the alert has no button at all until the caller adds one.
    if (dismissButton)
        addButton(*alert, *dismissButton);
    return alert;
}

void addButton(ui::AlertController& alert, const std::string& title, ui::AlertAction::Style style,
               std::function<void()> handler)
{
    alert.addAction(ui::AlertAction(title, style, std::move(handler)));
}

std::string localizedDescription(const std::exception_ptr& error)
{
    // An empty exception pointer and an exception not derived from std::exception both yield the
    // same fixed sentence.
    if (!error)
        return "The operation could not be completed.";
    // Rethrowing is the only way to reach the stored exception's what().
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& described) {
        return described.what();
    } catch (...) {
        return "The operation could not be completed.";
    }
}

void presentError(ui::ViewController& controller, const std::exception_ptr& error, bool isFatal)
{
    // The red background marks the fatal state; with no button the alert cannot be closed.
    if (isFatal)
        controller.view()->setBackgroundColor(ui::Color::red());
    controller.present(makeAlert(errorTitle, localizedDescription(error),
                                 isFatal ? std::nullopt : std::optional<std::string>("OK")),
                       true);
}

void presentError(ui::ViewController& controller, const std::exception_ptr& error, std::function<void()> retry)
{
    // No dismiss button is given here, so "Retry" is the only way out.
    auto alert = makeAlert(errorTitle, localizedDescription(error));
    addButton(*alert, "Retry", ui::AlertAction::Style::defaultStyle, std::move(retry));
    controller.present(alert, true);
}

void presentInitialDataSyncError(ui::ViewController& controller)
{
    // Title and message come in the system's languages, not the app's chosen one; the button title
    // stays as written.
    auto alert = makeAlert(systemLocalizedString("datasync.initial.alert.title"),
                           systemLocalizedString("datasync.initial.alert.message"));
    addButton(*alert, "OK");
    controller.present(alert, true);
}

}  // namespace app
