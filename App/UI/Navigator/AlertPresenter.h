#pragma once

#include <string>

namespace ui {
class ViewController;
}

namespace app {

// Navigators that show a simple alert adopt this; they implement nothing themselves.
class AlertPresenterType {
public:
    // An alert with the title, the message and one button that closes it, presented on
    // `viewController`.
    void presentDismissableAlert(ui::ViewController& viewController, const std::string& title,
                                 const std::string& message, const std::string& dismissButtonTitle = "OK") const;

protected:
    ~AlertPresenterType() = default;
};

}  // namespace app
