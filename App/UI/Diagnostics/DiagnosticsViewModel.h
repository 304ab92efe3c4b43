/*
 * Declares what the diagnostics screen reads, a status text variable and a close action, and the
 * view model that supplies both. The status starts at the fixed initial message, and the action
 * asks the navigator to dismiss the screen.
 */
#pragma once

#include "App/UI/Diagnostics/DiagnosticsNavigator.h"

#include "Rx/Action.h"
#include "Rx/Subjects/Variable.h"
#include "Rx/Unit.h"

#include <memory>
#include <string>

namespace app {

class DiagnosticsViewModelType {
public:
    virtual ~DiagnosticsViewModelType() = default;
    virtual const rx::Variable<std::string>& statusMessage() const = 0;
    virtual rx::Action<rx::Unit, rx::Unit> closeButtonAction() const = 0;
};

// A fixed status line and the close command; it shows nothing of the app's settings.
class DiagnosticsViewModel final : public DiagnosticsViewModelType {
public:
    static constexpr const char* initialStatusMessage = "Diagnostic / debug controls";

    explicit DiagnosticsViewModel(std::shared_ptr<DiagnosticsNavigatorType> navigator);

    const rx::Variable<std::string>& statusMessage() const override { return statusMessage_; }
    rx::Action<rx::Unit, rx::Unit> closeButtonAction() const override { return closeButtonAction_; }

private:
    // Initialised from initialStatusMessage, so the label's first text is that message.
    rx::Variable<std::string> statusMessage_{initialStatusMessage};
    rx::Action<rx::Unit, rx::Unit> closeButtonAction_;
    // Held here as well as captured by the close action, so the navigator lives at least as long
    // as the view model.
    std::shared_ptr<DiagnosticsNavigatorType> navigator_;
};

}  // namespace app
