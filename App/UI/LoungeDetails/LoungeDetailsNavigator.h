#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ErrorPresenterType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Entity/Lounge.h"
#include "Domain/UseCase/FetchLoungeDetailsUseCase.h"

#include <memory>

namespace app {

class LoungeDetailsNavigatorType : public ErrorPresenterType, public ScreenNavigatorType {
public:
    virtual void navigateToLogin() = 0;
    virtual void navigateToDMC() = 0;
};

// Builds the screen of one lounge; its view model keeps the navigator, which keeps the screen
// weakly.
class LoungeDetailsNavigator final : public LoungeDetailsNavigatorType,
                                     public std::enable_shared_from_this<LoungeDetailsNavigator> {
public:
    LoungeDetailsNavigator(domain::FetchLoungeDetailsUseCase::Services using_,
                           std::shared_ptr<AppNavigatorType> appNavigator, domain::Lounge lounge);

    // A new use case, view model and controller on every call; the tab bar hides while it shows.
    std::shared_ptr<ui::ViewController> start() override;
    void navigateToLogin() override;
    void navigateToDMC() override;
    void showError(const std::exception_ptr& error) override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::weak_ptr<ui::ViewController> viewController_;
    domain::FetchLoungeDetailsUseCase::Services services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    domain::Lounge lounge_;
};

}  // namespace app
