#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Domain/Entity/Language.h"
#include "Domain/Services/ServiceError.h"
#include "Foundation/URL.h"
#include "Rx/Observable.h"  // declares Single and Completable too

namespace domain {

// The application's language.
class LocalizationServiceType {
public:
    virtual ~LocalizationServiceType() = default;
    // The current language on subscription, then each later one.
    virtual rx::Observable<Language> currentLanguage() const = 0;
    virtual std::vector<Language> availableLanguages() const = 0;
    // The language to use for the given preferences, most preferred first.
    virtual Language supportedLanguage(const std::vector<std::string>& from) const = 0;
    // False when the choice cannot be kept (a full disk): the current language stays as it was.
    virtual bool setCurrentLanguage(const Language& language) = 0;
    // The name shown for a language code.
    virtual std::string languageName(const std::string& code) const = 0;
};

class LocalizationServiceProviderType {
public:
    virtual ~LocalizationServiceProviderType() = default;
    virtual std::shared_ptr<LocalizationServiceType> localizationService() const = 0;
};

enum class FAQServiceErrorCase { serviceFailed };
const char* describe(FAQServiceErrorCase errorCase) noexcept;
using FAQServiceError = ServiceError<FAQServiceErrorCase>;

// Questions and answers of the help screens.
class FAQServiceType {
public:
    virtual ~FAQServiceType() = default;
    virtual rx::Observable<std::vector<FAQCategory>> faqCategories() const = 0;
    virtual rx::Observable<std::vector<FAQItem>> faqItems(const std::string& categoryCode) = 0;
    // Completes once the questions of that language are stored.
    virtual rx::Completable updateFAQs(const Language& language) = 0;
    // Never fails.
    virtual void removeAllFAQs() = 0;
};

class FAQServiceProviderType {
public:
    virtual ~FAQServiceProviderType() = default;
    virtual std::shared_ptr<FAQServiceType> faqService() const = 0;
};

// The web pages whose addresses the data services provide. dashboard is never shown itself: it
// is where the join and register pages end.
enum class URLType {
    privacyPolicy, termsOfUse, conditionOfUse, join, register_, forgotLoginDetials, expiredDMC,
    expiredCard, dashboard
};

// The page's name as the data services and logs spell it ("register" for register_).
const char* pageName(URLType type) noexcept;

class LocalizedURLServiceType {
public:
    virtual ~LocalizedURLServiceType() = default;
    virtual rx::Observable<foundation::URL> url(URLType type) = 0;
};

class LocalizedURLServiceProviderType {
public:
    virtual ~LocalizedURLServiceProviderType() = default;
    virtual std::shared_ptr<LocalizedURLServiceType> localizedURLService() const = 0;
};

}  // namespace domain
