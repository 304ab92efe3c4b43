#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Entity/Visit.h"
#include "Domain/Services/AllServiceProviders.h"

#include <memory>

namespace app {

class VisitDetailsNavigatorType : public ScreenNavigatorType {};

// Builds the details of one visit; the screen is left only by its back button.
class VisitDetailsNavigator final : public VisitDetailsNavigatorType {
public:
    using Services = domain::ProviderComposition<domain::AirportsServiceProviderType, domain::AuthenticationServiceProviderType,
                                                 domain::ImageServiceProviderType, domain::VisitHistoryServiceProviderType>;

    VisitDetailsNavigator(Services using_, domain::Visit for_);

    // A new set of use cases, model and screen on every call.
    std::shared_ptr<ui::ViewController> start() override;

    std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }

private:
    std::weak_ptr<ui::ViewController> viewController_;
    Services services_;
    domain::Visit visit_;
};

}  // namespace app
