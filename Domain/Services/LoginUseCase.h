#pragma once

#include <memory>
#include <string>

#include "Domain/Entity/UserProfile.h"
#include "Domain/Services/AllServiceProviders.h"
#include "Domain/UseCase/UseCaseType.h"
#include "Rx/Observable.h"

namespace domain {

class LoginUseCaseType : public virtual UseCaseType {
public:
    // Whether a member is signed in, one value per sign-in state.
    virtual rx::Observable<bool> isUserLoggedIn() const = 0;
    // Signs in and fetches the member's data for offline use before the sign-in counts as
    // finished; delivers the signed-in profile.
    virtual rx::Observable<UserProfile> login(const std::string& username, const std::string& password) = 0;
    // Signs out; never fails.
    virtual void logout() = 0;
};

// The member's sign-in as the screens see it. Keeps no sign-in data of its own; copies share the
// same services.
class LoginUseCase final : public LoginUseCaseType {
public:
    using Providers = ProviderComposition<AuthenticationServiceProviderType, LocalizationServiceProviderType,
                                          UpdateServiceProviderType, VisitHistoryServiceProviderType>;

    explicit LoginUseCase(const Providers& provider);

    rx::Observable<bool> isUserLoggedIn() const override { return isUserLoggedIn_; }
    void setIsUserLoggedIn(rx::Observable<bool> isUserLoggedIn) { isUserLoggedIn_ = std::move(isUserLoggedIn); }

    // Asks the authentication service at once, before anybody subscribes. A failure of the
    // service's sign-in or of the offline-data step signs the service out again; the offline-data
    // step's failures arrive as AuthenticationServiceError::serviceFailed.
    rx::Observable<UserProfile> login(const std::string& username, const std::string& password) override;
    // Removes the stored visits (a failure is ignored), runs the update service's two sign-out
    // steps, then ends the session.
    void logout() override;

private:
    // In the order the provider is read.
    std::shared_ptr<AuthenticationServiceType> authenticationService_;
    std::shared_ptr<UpdateServiceType> updateService_;
    std::shared_ptr<LocalizationServiceType> localizationService_;
    std::shared_ptr<VisitHistoryServiceType> visitHistoryService_;
    rx::Observable<bool> isUserLoggedIn_;
};

}  // namespace domain
