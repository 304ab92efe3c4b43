#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Domain/Services/AuthenticationService.h"
#include "Domain/Services/MemberDataServices.h"
#include "Rx/Traits/Completable.h"

namespace domain {

class OfferTokenUseCaseType {
public:
    virtual ~OfferTokenUseCaseType() = default;
    virtual rx::Single<bool> hasTokens() = 0;
    virtual rx::Completable topupOfferTokens(const std::string& deviceID) = 0;
    virtual rx::Observable<rx::Unit> observeAndTopupOfferTokensIfNeeded(const std::string& deviceID) = 0;
};

// Keeps the device's redemption tokens topped up while a member is signed in and removes them
// while nobody is. Failures of the removal are ignored.
class OfferTokenUseCase final : public OfferTokenUseCaseType {
public:
    OfferTokenUseCase(std::shared_ptr<AuthenticationServiceType> with,
                      std::shared_ptr<OfferTokenServiceType> offerTokenService);

    // Whether any token is held now, signed in or not.
    rx::Single<bool> hasTokens() override;
    // Acts once, on the present sign-in state and count: signed out, the tokens are removed and
    // it fails with serviceFailed; with enough tokens it fails with updateNotRequired; otherwise
    // it runs the service's top-up. Fails with serviceFailed when this use case is gone by then.
    rx::Completable topupOfferTokens(const std::string& deviceID) override;
    // Acts on every sign-in state and count: removes the tokens while signed out and asks for
    // more whenever fewer than the minimum are held while signed in. A failed top-up delivers
    // one value and the watch goes on; the subscription keeps this use case alive.
    rx::Observable<rx::Unit> observeAndTopupOfferTokensIfNeeded(const std::string& deviceID) override;

private:
    struct Services {
        std::shared_ptr<AuthenticationServiceType> authenticationService;
        std::shared_ptr<OfferTokenServiceType> offerTokenService;
        std::int64_t tokensAcceptableMinimumNumber = 10;

        void removeAllTokens() const;
    };

    std::shared_ptr<const Services> services_;
};

}  // namespace domain
