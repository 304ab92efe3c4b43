#include "Domain/UseCase/UpdateFAQUseCase.h"

#include "Domain/Services/StreamHelpers.h"
#include "Rx/Rx.h"

namespace domain {

UpdateFAQUseCase::UpdateFAQUseCase(const Providers& services) : services_(services) {}

rx::Completable UpdateFAQUseCase::update() {
    auto faqService = services_.provider<FAQServiceProviderType>()->faqService();
    auto localization = services_.provider<LocalizationServiceProviderType>()->localizationService();
    return convertToCompletable(localization->currentLanguage().take(1).flatMap(
        [faqService](const Language& language) { return faqService->updateFAQs(language).asObservable(); }));
}

}  // namespace domain
