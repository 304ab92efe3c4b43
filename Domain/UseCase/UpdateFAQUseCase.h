#pragma once

#include "Domain/Services/AllServiceProviders.h"
#include "Domain/UseCase/UseCaseType.h"
#include "Rx/Traits/Completable.h"

namespace domain {

class UpdateFAQUseCaseType : public virtual UseCaseType {
public:
    virtual rx::Completable update() = 0;
};

// Fetches the questions and answers in the language current when the result is subscribed to.
class UpdateFAQUseCase : public UpdateFAQUseCaseType {
public:
    using Providers = ProviderComposition<FAQServiceProviderType, LocalizationServiceProviderType>;

    explicit UpdateFAQUseCase(const Providers& services);

    // One update for the current language; a later change of language does not start another.
    rx::Completable update() override;

private:
    Providers services_;
};

}  // namespace domain
