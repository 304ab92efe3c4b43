#pragma once

#include "App/UI/Navigator/AlertPresenter.h"
#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ErrorPresenterType.h"
#include "App/UI/Navigator/SceneSelectors.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Entity/Airport.h"
#include "Domain/Services/AllServiceProviders.h"

#include "Rx/Disposables/DisposeBag.h"

#include <memory>
#include <string>

namespace app {

class TerminalsListNavigatorType : public AlertPresenterType, public ErrorPresenterType, public ScreenNavigatorType {
public:
    virtual void presentDismissableAlert(const std::string& title, const std::string& message) = 0;
    // Shows the screen that the terminal's benefits call for.
    virtual void navigateToTerminal(const std::string& terminalCode) = 0;

protected:
    using AlertPresenterType::presentDismissableAlert;
};

// Builds the terminals list of one airport; the screen's view model keeps the navigator, which
// keeps the screen weakly, and with it the scene look-ups still running.
class TerminalsListNavigator final : public TerminalsListNavigatorType,
                                     public TerminalSceneSelectorType,
                                     public std::enable_shared_from_this<TerminalsListNavigator> {
public:
    TerminalsListNavigator(std::shared_ptr<domain::AllServiceProviders> using_,
                           std::shared_ptr<AppNavigatorType> appNavigator, domain::Airport airport);

    // Shown on the screen while it lives; nothing otherwise.
    void presentDismissableAlert(const std::string& title, const std::string& message) override;
    void showError(const std::exception_ptr& error) override;
    std::shared_ptr<ui::ViewController> start() override;
    void navigateToTerminal(const std::string& terminalCode) override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::shared_ptr<domain::AllServiceProviders> services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    domain::Airport airport_;
    std::weak_ptr<ui::ViewController> viewController_;
    rx::DisposeBag disposeBag_;
};

}  // namespace app
