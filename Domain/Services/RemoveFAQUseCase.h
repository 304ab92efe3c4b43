#pragma once

#include "Domain/Services/AllServiceProviders.h"
#include "Rx/Traits/Completable.h"

namespace domain {

class RemoveFAQUseCaseType {
public:
    virtual ~RemoveFAQUseCaseType() = default;
    virtual rx::Completable removeAllFAQsOnLanguageChange() = 0;
};

// Stored questions and answers belong to one language: they go whenever the language changes.
class RemoveFAQUseCase : public RemoveFAQUseCaseType {
public:
    using Providers = ProviderComposition<FAQServiceProviderType, LocalizationServiceProviderType>;

    explicit RemoveFAQUseCase(const Providers& services);

    // Removes them for the language current at subscription, then for every different language
    // that follows. Fails only when the language stream fails.
    rx::Completable removeAllFAQsOnLanguageChange() override;

private:
    Providers services_;
};

}  // namespace domain
