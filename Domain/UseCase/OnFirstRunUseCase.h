#pragma once

#include <memory>
#include <string>

#include "Domain/Services/AllServiceProviders.h"
#include "Domain/UseCase/UseCaseType.h"
#include "Foundation/UserDefaults.h"

namespace domain {

class OnFirstRunUseCaseType : public virtual UseCaseType {};

// Puts a fresh installation into a known state, once: the language follows the device's
// preferences and nobody is signed in. Whether that has happened is kept in the user defaults; when
// they could not be read, the data an earlier run stored says whether the member's sign-in stays.
class OnFirstRunUseCase final : public OnFirstRunUseCaseType {
public:
    using Providers = ProviderComposition<AuthenticationServiceProviderType, LocalizationServiceProviderType,
                                          UpdateServiceProviderType>;

    explicit OnFirstRunUseCase(const Providers& services,
                               std::shared_ptr<foundation::UserDefaults> userDefaults = foundation::UserDefaults::standard());

    // Does nothing on every run after the first.
    void prepareSystemForUse();

private:
    // True while the defaults hold nothing under the key; any value there ends the first run.
    bool isFirstRun() const;
    void setIsFirstRun(bool isFirstRun);
    // Unreadable defaults were set aside with the mark and the chosen language in them, while the
    // store holds what an earlier run put there: the language follows the device again, but the
    // member's sign-in and codes are kept.
    bool lostTheMarkOfAnEarlierRun() const;
    void selectDefaultLanguage();
    void clearUserInfo();

    Providers services_;
    std::shared_ptr<foundation::UserDefaults> userDefaults_;
    const std::string firstRunKey_ = "isFirstRun";
};

}  // namespace domain
