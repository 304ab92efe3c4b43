#pragma once

#include <memory>

#include "Domain/Services/AuthenticationService.h"
#include "Domain/Services/LanguageServices.h"
#include "Domain/UseCase/UseCaseType.h"
#include "Foundation/URL.h"
#include "Rx/Observable.h"

namespace domain {

class IsUserAuthenticatedUseCaseType {
public:
    virtual ~IsUserAuthenticatedUseCaseType() = default;
    virtual bool isAuthenticated() const = 0;
    virtual rx::Observable<bool> isAuthenticatedUpdates() const = 0;
};

// Whether a member is signed in, at once or as a stream; an expired session counts as signed out.
class IsUserAuthenticatedUseCase final : public IsUserAuthenticatedUseCaseType {
public:
    explicit IsUserAuthenticatedUseCase(std::shared_ptr<AuthenticationServiceType> authenticationService);

    // Reads the service's state at every call.
    bool isAuthenticated() const override;
    // A fresh stream over the service's state updates at every call, one answer per state.
    rx::Observable<bool> isAuthenticatedUpdates() const override;

private:
    std::shared_ptr<AuthenticationServiceType> authenticationService_;
};

class WebViewUseCaseType : public virtual UseCaseType {
public:
    virtual rx::Single<foundation::URL> url(URLType type) = 0;
};

// The address of a web page, asked of the service anew at every call.
class WebViewUseCase final : public WebViewUseCaseType {
public:
    explicit WebViewUseCase(std::shared_ptr<LocalizedURLServiceType> service);

    // Asks the service at once and takes its first address; fails when the service's stream
    // fails or ends without one.
    rx::Single<foundation::URL> url(URLType type) override;

private:
    std::shared_ptr<LocalizedURLServiceType> service_;
};

}  // namespace domain
