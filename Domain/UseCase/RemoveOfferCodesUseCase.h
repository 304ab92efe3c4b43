#pragma once

#include "Domain/Services/AllServiceProviders.h"
#include "Rx/Traits/Completable.h"

namespace domain {

class RemoveOfferCodesUseCaseType {
public:
    virtual ~RemoveOfferCodesUseCaseType() = default;
    virtual rx::Completable removeAllOfferCodesOnLogout() = 0;
};

// Removes the stored offer codes whenever the member stops being signed in.
class RemoveOfferCodesUseCase final : public RemoveOfferCodesUseCaseType {
public:
    using Providers = ProviderComposition<AuthenticationServiceProviderType, OfferCodeServiceProviderType>;

    explicit RemoveOfferCodesUseCase(const Providers& services);

    // Acts on every signed-out state after the one current at subscription (a session expiry
    // included), on the main thread. A failed removal ends the result with its error. The
    // subscription keeps the services alive.
    rx::Completable removeAllOfferCodesOnLogout() override;

private:
    Providers services_;
};

}  // namespace domain
