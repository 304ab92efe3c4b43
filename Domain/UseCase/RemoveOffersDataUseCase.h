#pragma once

#include <memory>

#include "Domain/Services/AllServiceProviders.h"
#include "Rx/Schedulers/Scheduler.h"

namespace domain {

class RemoveOffersDataUseCaseType {
public:
    virtual ~RemoveOffersDataUseCaseType() = default;
    virtual rx::Observable<rx::Unit> removeAllOffersDataOnLogout() = 0;
};

// Removes the stored offers data whenever nobody is signed in.
class RemoveOffersDataUseCase final : public RemoveOffersDataUseCaseType {
public:
    using Providers = ProviderComposition<AuthenticationServiceProviderType, OffersServiceProviderType>;

    explicit RemoveOffersDataUseCase(const Providers& services);

    // One value per signed-out state, the one current at subscription included (not a session
    // expiry), each after a removal on a background thread of the background class. Failed
    // removals are ignored. Once this use case is gone the values still come but nothing is
    // removed.
    rx::Observable<rx::Unit> removeAllOffersDataOnLogout() override;

private:
    struct Services {
        std::shared_ptr<AuthenticationServiceType> authenticationService;
        std::shared_ptr<OffersServiceType> offersService;
    };

    std::shared_ptr<const Services> services_;
    rx::SchedulerPtr backgroundScheduler_;
};

}  // namespace domain
