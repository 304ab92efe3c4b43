#pragma once

#include "App/UI/Navigator/AppNavigatorType.h"
#include "App/UI/Navigator/Scene.h"

#include "Domain/UseCase/FetchAirportBenefitsUseCase.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Observable.h"

#include <memory>
#include <string>

namespace app {

// The two scene selectors choose the screen a picked airport or terminal leads to, from what the
// place offers the member. Navigators adopt them and implement nothing themselves. Each gives one
// scene for every benefits value the fetch delivers; the fetch's error ends the stream unchanged,
// and no scheduler is applied.

class AirportSceneSelectorType {
public:
    rx::Observable<Scene> destinationScene(const std::string& with,
                                           const domain::FetchAirportBenefitsUseCase::Services& services) const;
    // The same over a given benefits use case.
    static rx::Observable<Scene> destinationScene(const std::string& with,
                                                  std::shared_ptr<domain::FetchAirportBenefitsUseCaseType> useCase);

protected:
    ~AirportSceneSelectorType() = default;
};

// The terminal is the place of every scene; no terminals-list rule and no rule on categories.
class TerminalSceneSelectorType {
public:
    rx::Observable<Scene> destinationScene(const std::string& with,
                                           const domain::FetchAirportBenefitsUseCase::Services& services) const;
    static rx::Observable<Scene> destinationScene(const std::string& with,
                                                  std::shared_ptr<domain::FetchAirportBenefitsUseCaseType> useCase);

protected:
    ~TerminalSceneSelectorType() = default;
};

// Hands the first scene a selector gives to the application navigator, while `owner` (the screen
// navigator that asked, which keeps `appNavigator`) still lives; a failed request hands on the
// error scene with its error. The request is kept in `bag` and ends with it.
void navigateToFirstScene(rx::Observable<Scene> scenes, std::weak_ptr<const void> owner,
                          std::weak_ptr<AppNavigatorType> appNavigator, rx::DisposeBag& bag);

}  // namespace app
