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

    // Removes them for every language that differs from the one before it, the one current at
    // subscription excepted. Fails only when the language stream fails.
    rx::Completable removeAllFAQsOnLanguageChange() override;

private:
    Providers services_;
};

}  // namespace domain
