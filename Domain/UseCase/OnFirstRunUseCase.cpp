/*
 * Runs the one-time setup of a fresh installation. prepareSystemForUse checks the mark in the user
 * defaults and writes it before anything else. It then sets the language from the device's
 * preferred languages. Last, it signs the member out, unless the defaults were unreadable while
 * the update service reports an earlier update.
 */
#include "Domain/UseCase/OnFirstRunUseCase.h"

#include <cstdint>

#include "Foundation/Locale.h"

namespace domain {

OnFirstRunUseCase::OnFirstRunUseCase(const Providers& services, std::shared_ptr<foundation::UserDefaults> userDefaults)
    : services_(services), userDefaults_(std::move(userDefaults)) {}

void OnFirstRunUseCase::prepareSystemForUse() {
    if (!isFirstRun()) return;
    // Marked before the other steps, so that a run stopped half-way is not repeated.
    setIsFirstRun(false);
    selectDefaultLanguage();
    // For example, unreadable defaults with isFirstUpdate false give true here, so the username
    // and session stay. Readable defaults always lead to clearUserInfo on a first run.
    if (!lostTheMarkOfAnEarlierRun())
        clearUserInfo();
}

bool OnFirstRunUseCase::isFirstRun() const { return !userDefaults_->object(firstRunKey_).has_value(); }

bool OnFirstRunUseCase::lostTheMarkOfAnEarlierRun() const
{
    return userDefaults_->wasUnreadable() &&
           !services_.provider<UpdateServiceProviderType>()->updateService()->isFirstUpdate();
}

void OnFirstRunUseCase::setIsFirstRun(bool) {
    // isFirstRun reads back only whether the key is present, so the stored 1 carries no meaning of
    // its own.
    userDefaults_->set(firstRunKey_, foundation::PropertyList(std::int64_t{1}));
    userDefaults_->synchronize();
}

void OnFirstRunUseCase::selectDefaultLanguage() {
    auto localization = services_.provider<LocalizationServiceProviderType>()->localizationService();
    // The device's preferred languages go through supportedLanguage, and whatever that returns
    // becomes the current language.
    const auto language = localization->supportedLanguage(foundation::Locale::preferredLanguages());
    services_.provider<LocalizationServiceProviderType>()->localizationService()->setCurrentLanguage(language);
}

void OnFirstRunUseCase::clearUserInfo() {
    services_.provider<AuthenticationServiceProviderType>()->authenticationService()->setUsername(std::nullopt);
    services_.provider<AuthenticationServiceProviderType>()->authenticationService()->logout();
}

}  // namespace domain
