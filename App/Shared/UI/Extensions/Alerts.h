#pragma once

#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Controllers/ViewController.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

// An alert with the title and message, and one plain button when `dismissButton` is given.
std::shared_ptr<ui::AlertController> makeAlert(const std::string& title, const std::string& message,
                                               const std::optional<std::string>& dismissButton = std::nullopt);
// A button that dismisses the alert and then calls `handler`, if any.
void addButton(ui::AlertController& alert, const std::string& title,
               ui::AlertAction::Style style = ui::AlertAction::Style::defaultStyle,
               std::function<void()> handler = {});

// The error's own description; a fixed sentence for an error that gives none.
std::string localizedDescription(const std::exception_ptr& error);

// "Error" with the error's description over the screen: with "OK", or, when fatal, with no way
// out over a red screen.
void presentError(ui::ViewController& controller, const std::exception_ptr& error, bool isFatal = false);
// "Error" with the description and a "Retry" button that calls `retry` once the alert is gone.
void presentError(ui::ViewController& controller, const std::exception_ptr& error, std::function<void()> retry);
// The failed first data synchronisation, in the system's preferred languages.
void presentInitialDataSyncError(ui::ViewController& controller);

}  // namespace app
