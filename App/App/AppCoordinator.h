#pragma once

#include "App/App/AppOptions.h"
#include "App/Analytics/AnalyticsTracker.h"
#include "App/UI/Loading/LoadingState.h"
#include "App/UI/Navigator/AppNavigatorType.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/Variable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace domain {
class AllServiceProviders;
class PeriodicUpdateUseCaseType;
class UpdateAllocationUseCaseType;
class OfferTokenUseCaseType;
class RemoveOfferCodesUseCaseType;
class RemoveOffersDataUseCaseType;
class RemoveFAQUseCaseType;
} // namespace domain

namespace foundation {
class UserDefaults;
}

namespace ui {
class Window;
}

namespace app {

// The one app-wide object behind the window: builds the data services, the analytics chain, the
// navigator and the app-wide use cases, runs the monitors, and drives the splash through the
// loading state.
class AppCoordinator : public std::enable_shared_from_this<AppCoordinator> {
public:
    using ServicesPtr = std::shared_ptr<domain::AllServiceProviders>;

    // What the coordinator builds on; live() is the app's, tests give fakes.
    struct Environment {
        // May throw: the data services cannot be built.
        std::function<ServicesPtr()> makeServices;
        // The usage-analytics tracker, then the monitoring tracker.
        std::function<std::vector<std::shared_ptr<AnalyticsTracker>>()> makeTrackers;
        std::function<std::shared_ptr<AppNavigatorType>(ui::Window&, ServicesPtr, rx::Observable<LoadingState>)>
            makeNavigator;
        std::optional<std::string> deviceID;
        std::shared_ptr<foundation::UserDefaults> userDefaults;

        // The configuration resource, the data-services library, the stand-in analytics packages,
        // the application navigator, the device identifier and the standard user defaults.
        static Environment live();
    };

    // Throws what building the data services throws; nothing else is built then.
    static std::shared_ptr<AppCoordinator> make(ui::Window& window, AppOptions appOptions,
                                                Environment environment = Environment::live());

    // Once, after launch: first-run preparation, the allocation update, the monitors, the update.
    void begin();
    // On every return to the foreground: the session's end is checked, the update runs.
    void resume();
    // On every move to the background: the splash covers the app again.
    void suspend();

    const ServicesPtr& services() const { return services_; }
    // The current state at once, then every assignment (equal ones included).
    rx::Observable<LoadingState> loadingState() const { return loadingState_.asObservable(); }

private:
    AppCoordinator(ui::Window& window, AppOptions appOptions, Environment environment);

    void monitorAuthenticationState();
    void monitorAuthenticationStateAndRemoveOfferCodes();
    void monitorLanguageChange();
    void monitorOfferTokens();
    void monitorOffersData();
    void monitorCurrentLanguageAndRemoveFAQs();
    void performPeriodicUpdate();
    void sessionExpired();
    void sessionEnded();
    void languageUpdated();

    ServicesPtr services_;
    std::shared_ptr<AppNavigatorType> appNavigator_;
    std::shared_ptr<domain::PeriodicUpdateUseCaseType> periodicUpdateUseCase_;
    std::shared_ptr<domain::UpdateAllocationUseCaseType> updateAllocationUseCase_;
    std::shared_ptr<domain::OfferTokenUseCaseType> offerTokenUseCase_;
    std::shared_ptr<domain::RemoveOfferCodesUseCaseType> removeOfferCodesUseCase_;
    std::shared_ptr<domain::RemoveOffersDataUseCaseType> removeOffersDataUseCase_;
    std::shared_ptr<domain::RemoveFAQUseCaseType> removeFAQUseCase_;
    rx::Variable<LoadingState> loadingState_{LoadingState::pending};
    std::optional<std::string> deviceID_;
    std::shared_ptr<foundation::UserDefaults> userDefaults_;
    rx::DisposeBag disposeBag_;
};

} // namespace app
