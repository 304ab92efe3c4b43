#pragma once

#include <vector>

#include "Domain/Services/AllServiceProviders.h"
#include "Domain/UseCase/UseCaseType.h"

namespace domain {

class FetchFAQUseCaseType : public virtual UseCaseType {
public:
    virtual rx::Observable<std::vector<FAQCategory>> faqCategories() const = 0;
    virtual rx::Observable<std::vector<FAQItem>> faqItems(const FAQCategory& category) const = 0;
};

// The stored questions and answers, as the service keeps and orders them.
class FetchFAQUseCase final : public FetchFAQUseCaseType {
public:
    using Providers = ProviderComposition<FAQServiceProviderType>;

    explicit FetchFAQUseCase(const Providers& services) : services_(services) {}

    rx::Observable<std::vector<FAQCategory>> faqCategories() const override {
        return services_.provider<FAQServiceProviderType>()->faqService()->faqCategories();
    }
    // Only the category's code selects the questions.
    rx::Observable<std::vector<FAQItem>> faqItems(const FAQCategory& category) const override {
        return services_.provider<FAQServiceProviderType>()->faqService()->faqItems(category.code());
    }

private:
    Providers services_;
};

}  // namespace domain
