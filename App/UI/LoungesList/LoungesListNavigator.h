#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/ErrorPresenterType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Entity/EitherAirportOrTerminal.h"
#include "Domain/Entity/Lounge.h"
#include "Domain/UseCase/FetchLoungesForAirportOrTerminalUseCase.h"

#include <memory>

namespace app {

class LoungesListNavigatorType : public ErrorPresenterType {
public:
    virtual ~LoungesListNavigatorType() = default;
    virtual void navigateToLounge(const domain::Lounge& lounge) = 0;
};

// Builds the list of every lounge of one airport or terminal; its view model keeps the
// navigator, which keeps the screen weakly.
class LoungesListNavigator final : public LoungesListNavigatorType,
                                   public ScreenNavigatorType,
                                   public std::enable_shared_from_this<LoungesListNavigator> {
public:
    LoungesListNavigator(domain::FetchLoungesForAirportOrTerminalUseCase::Services using_,
                         std::shared_ptr<AppNavigatorType> appNavigator,
                         domain::EitherAirportOrTerminal terminalOrAirport);

    // A new use case, view model and controller on every call.
    std::shared_ptr<ui::ViewController> start() override;
    void navigateToLounge(const domain::Lounge& lounge) override;
    void showError(const std::exception_ptr& error) override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    domain::FetchLoungesForAirportOrTerminalUseCase::Services services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    domain::EitherAirportOrTerminal terminalOrAirport_;
    std::weak_ptr<ui::ViewController> viewController_;
};

}  // namespace app
