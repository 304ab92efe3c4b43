#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/LoadingViewStateType.h"
#include "App/UI/Navigator/SceneSelectors.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Services/AllServiceProviders.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Schedulers/Scheduler.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

class SearchNavigatorType : public ScreenNavigatorType {
public:
    // Shows the screen that the airport's benefits call for.
    virtual void navigateToAirport(const std::string& airportCode) = 0;
};

// Builds the airport search; the screen's view model keeps the navigator, which keeps the screen
// weakly, and with it the scene requests still running.
class SearchNavigator final : public SearchNavigatorType,
                              public AirportSceneSelectorType,
                              public std::enable_shared_from_this<SearchNavigator> {
public:
    // `scheduler` times the typing pause; the main scheduler when none is given.
    SearchNavigator(std::shared_ptr<domain::AllServiceProviders> using_, std::shared_ptr<AppNavigatorType> appNavigator,
                    std::optional<rx::Observable<LoadingViewState>> loadingViewState,
                    rx::SchedulerPtr scheduler = nullptr);

    std::shared_ptr<ui::ViewController> start() override;
    void navigateToAirport(const std::string& airportCode) override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::weak_ptr<ui::ViewController> viewController_;
    std::shared_ptr<domain::AllServiceProviders> services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    std::optional<rx::Observable<LoadingViewState>> loadingViewState_;
    rx::SchedulerPtr scheduler_;
    rx::DisposeBag disposeBag_;
};

}  // namespace app
