#include "Domain/Services/RemoveFAQUseCase.h"

#include "Domain/Services/StreamHelpers.h"
#include "Rx/Rx.h"

namespace domain {

RemoveFAQUseCase::RemoveFAQUseCase(const Providers& services) : services_(services) {}

rx::Completable RemoveFAQUseCase::removeAllFAQsOnLanguageChange() {
    auto faqService = services_.provider<FAQServiceProviderType>()->faqService();
    auto localization = services_.provider<LocalizationServiceProviderType>()->localizationService();
    rx::DoCallbacks<Language> removeAll;
    removeAll.onNext = [faqService](const Language&) { faqService->removeAllFAQs(); };
    return convertToCompletable(localization->currentLanguage().distinctUntilChanged().do_(std::move(removeAll)));
}

}  // namespace domain
