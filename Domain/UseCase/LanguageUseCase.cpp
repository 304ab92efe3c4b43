#include "Domain/UseCase/LanguageUseCase.h"

#include "Domain/Services/StreamHelpers.h"
#include "Rx/Rx.h"

namespace domain {

LanguageUseCase::LanguageUseCase(const Providers& services) : services_(std::make_shared<const Providers>(services)) {}

rx::Observable<Language> LanguageUseCase::currentLanguage() {
    return services_->provider<LocalizationServiceProviderType>()->localizationService()->currentLanguage();
}

rx::Observable<std::vector<Language>> LanguageUseCase::languages() {
    if (!languages_) {
        auto current = services_->provider<LocalizationServiceProviderType>()->localizationService()->currentLanguage();
        languages_ = current.map([weakServices = std::weak_ptr(services_)](const Language&) {
            const auto services = weakServices.lock();
            if (!services) return std::vector<Language>{};
            return services->provider<LocalizationServiceProviderType>()->localizationService()->availableLanguages();
        });
    }
    return *languages_;
}

rx::Completable LanguageUseCase::changeLanguage(const Language& to) {
    auto updateService = services_->provider<UpdateServiceProviderType>()->updateService();
    auto localization = services_->provider<LocalizationServiceProviderType>()->localizationService();
    auto authentication = services_->provider<AuthenticationServiceProviderType>()->authenticationService();

    auto updated = authentication->hasOfferSetId()
                       .take(1)
                       .map([to](bool includeUserData) {
                           return UpdateDetails(UpdateMode::retrieveLatestThenPersist, to, includeUserData);
                       })
                       .flatMap([updateService](const UpdateDetails& details) {
                           return updateService->update(details).takeLast(1);
                       });

    // A choice that cannot be kept (a full disk) fails the change, as a failed update does.
    auto switchLanguage = rx::Completable::deferred([localization, to] {
        return localization->setCurrentLanguage(to)
                   ? rx::Completable::empty()
                   : rx::Completable::error(std::make_exception_ptr(Error(ErrorCase::languageNotKept)));
    });
    return convertToCompletable(updated).observeOn(rx::MainScheduler::instance()).andThen(switchLanguage);
}

const char* describe(LanguageUseCase::ErrorCase) noexcept
{
    return "The language could not be kept.";
}

Language LanguageUseCase::supportedLanguage(const std::vector<std::string>& from) {
    return services_->provider<LocalizationServiceProviderType>()->localizationService()->supportedLanguage(from);
}

std::string LanguageUseCase::languageName(const std::string& code) {
    return services_->provider<LocalizationServiceProviderType>()->localizationService()->languageName(code);
}

}  // namespace domain
