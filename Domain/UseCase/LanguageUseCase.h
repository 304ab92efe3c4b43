#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Domain/Services/AllServiceProviders.h"
#include "Domain/Services/ServiceError.h"
#include "Domain/UseCase/UseCaseType.h"
#include "Rx/Traits/Completable.h"

namespace domain {

class LanguageUseCaseType : public virtual UseCaseType {
public:
    // The current language at once, then each new one.
    virtual rx::Observable<Language> currentLanguage() = 0;
    // The languages to choose from, again after every change of the current language.
    virtual rx::Observable<std::vector<Language>> languages() = 0;
    // Fetches the data in the language, then makes it current.
    virtual rx::Completable changeLanguage(const Language& to) = 0;
    virtual Language supportedLanguage(const std::vector<std::string>& from) = 0;
    virtual std::string languageName(const std::string& code) = 0;
};

// The language screen's choices, and a change of language that updates the data first.
class LanguageUseCase final : public LanguageUseCaseType {
public:
    enum class ErrorCase { languageNotKept };
    using Error = ServiceError<ErrorCase>;

    using Providers = ProviderComposition<AuthenticationServiceProviderType, LocalizationServiceProviderType,
                                          UpdateServiceProviderType>;

    explicit LanguageUseCase(const Providers& services);

    rx::Observable<Language> currentLanguage() override;
    // Made on first use and kept. Once this use case is gone the stream delivers empty lists.
    rx::Observable<std::vector<Language>> languages() override;
    // The language is switched on the main thread, before completion is delivered there, and
    // only when the update stream completes (whatever its task states); an error leaves the
    // language as it was. A language that cannot be kept (a full disk) is not switched to and
    // fails the change with `languageNotKept`. The result runs on after this use case is released.
    rx::Completable changeLanguage(const Language& to) override;
    Language supportedLanguage(const std::vector<std::string>& from) override;
    std::string languageName(const std::string& code) override;

private:
    std::optional<rx::Observable<std::vector<Language>>> languages_;
    // Shared so that the stored languages stream can see whether this use case still exists.
    std::shared_ptr<const Providers> services_;
};

const char* describe(LanguageUseCase::ErrorCase errorCase) noexcept;

}  // namespace domain
