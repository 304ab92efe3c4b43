#pragma once

#include "Domain/Services/AllServiceProviders.h"
#include "Domain/UseCase/UseCaseType.h"
#include "Rx/Traits/Completable.h"

namespace domain {

class UpdateAllocationUseCaseType : public virtual UseCaseType {
public:
    virtual rx::Completable updateAutomatically() = 0;
    virtual rx::Completable updateImmediately() = 0;
};

// Refreshes the stored allocation for a signed-in member and removes it for a signed-out one.
class UpdateAllocationUseCase : public UpdateAllocationUseCaseType {
public:
    using Providers = ProviderComposition<AllocationServiceProviderType, AuthenticationServiceProviderType>;

    explicit UpdateAllocationUseCase(const Providers& services);

    // Acts on every sign-in state after the one current at subscription: a sign-in starts an
    // update (whose outcome is not reported here), a sign-out or session expiry removes the
    // allocation. A failed removal ends the result with its error. Updates still running end
    // with the subscription.
    rx::Completable updateAutomatically() override;
    // Updates once when a member is signed in now; completes at once otherwise.
    rx::Completable updateImmediately() override;

private:
    Providers services_;
};

}  // namespace domain
