/*
 * Builds the alert with makeAlert and presents it animated on the given controller; the presenter
 * keeps no state, so the method is const.
 */
#include "App/UI/Navigator/AlertPresenter.h"

#include "App/Shared/UI/Extensions/Alerts.h"

#include "PhoneUI/Views/View.h"

namespace app {

void AlertPresenterType::presentDismissableAlert(ui::ViewController& viewController, const std::string& title,
                                                 const std::string& message,
                                                 const std::string& dismissButtonTitle) const
{
    viewController.present(makeAlert(title, message, dismissButtonTitle), true);
}

}  // namespace app
