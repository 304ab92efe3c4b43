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
    // The language current at subscription is the one the stored questions are in: they stay
    // until new ones are read, so that help is not left empty when the source cannot be read.
    return convertToCompletable(
        localization->currentLanguage().distinctUntilChanged().skip(1).do_(std::move(removeAll)));
}

}  // namespace domain
