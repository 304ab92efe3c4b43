#pragma once

#include "Domain/Services/AllServiceProviders.h"
#include "External/NotFoundError.h"
#include "Foundation/Clock.h"
#include "Foundation/URL.h"
#include "Localize/Localize.h"
#include "Rx/Schedulers/Scheduler.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace external {

class Context;
class AuthenticationService;

// An unusable configuration given to ServicesProvider; the message names what is wrong.
class ConfigurationError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Where the library keeps things and whom it asks for time, language and threads.
struct ServicesOptions {
    std::filesystem::path storeFile;
    std::filesystem::path bundledData;
    double sessionLifetime = 30 * 24 * 3600.0; // seconds
    rx::SchedulerPtr mainScheduler;            // the main scheduler when empty
    rx::SchedulerPtr workScheduler;            // a background scheduler when empty
    std::shared_ptr<localize::Localize> localize; // Localize::shared() when empty
    std::shared_ptr<foundation::Clock> clock;     // the process clock when empty

    // The store in the user's data directory (VELTORA_DATA_DIR overrides it), the bundled data
    // next to the program (VELTORA_BUNDLED_DATA overrides it) and a session lifetime of 30 days
    // (VELTORA_SESSION_LIFETIME, in seconds, overrides it).
    static ServicesOptions fromEnvironment();
};

// The data services of the app: one object that provides every service, each property giving
// the same shared service on every read.
class ServicesProvider final : public domain::AllServiceProviders {
public:
    // `apiHostURL` names the data source folder (a file: address or a path); `baseURL` and
    // `registrationURL` must be https addresses. Throws ConfigurationError otherwise, and
    // StoreError when the store cannot be opened.
    ServicesProvider(std::optional<std::string> deviceID, std::string topFAQID, std::string apiHostURL,
                     std::string apiAuthorisationKey, std::string baseURL, std::string registrationURL,
                     std::string analyticsPlistName);
    ServicesProvider(std::optional<std::string> deviceID, std::string topFAQID, std::string apiHostURL,
                     std::string apiAuthorisationKey, std::string baseURL, std::string registrationURL,
                     std::string analyticsPlistName, ServicesOptions options);
    ~ServicesProvider() override;

    std::shared_ptr<domain::AirportsServiceType> airportsService() const override { return airports_; }
    std::shared_ptr<domain::AllocationServiceType> allocationService() const override { return allocation_; }
    std::shared_ptr<domain::AuthenticationServiceType> authenticationService() const override;
    std::shared_ptr<domain::DMCPackageServiceType> dmcPackageService() const override { return dmcPackage_; }
    std::shared_ptr<domain::FAQServiceType> faqService() const override { return faq_; }
    std::shared_ptr<domain::DataServiceType> imageService() const override { return image_; }
    std::shared_ptr<domain::LocalizationServiceType> localizationService() const override { return localization_; }
    std::shared_ptr<domain::LocalizedURLServiceType> localizedURLService() const override { return localizedURL_; }
    std::shared_ptr<domain::OfferCodeServiceType> offerCodeService() const override { return offerCode_; }
    std::shared_ptr<domain::OfferTokenServiceType> offerTokenService() const override { return offerToken_; }
    std::shared_ptr<domain::OffersServiceType> offersService() const override { return offers_; }
    std::shared_ptr<domain::UpdateServiceType> updateService() const override { return update_; }
    std::shared_ptr<domain::VisitHistoryServiceType> visitHistoryService() const override { return visitHistory_; }

    // Where a damaged store found at start was moved before a new one was made.
    std::optional<std::filesystem::path> storeRecoveredFrom() const;

private:
    std::shared_ptr<Context> context_;
    std::shared_ptr<domain::AirportsServiceType> airports_;
    std::shared_ptr<domain::AllocationServiceType> allocation_;
    std::shared_ptr<AuthenticationService> authentication_;
    std::shared_ptr<domain::DMCPackageServiceType> dmcPackage_;
    std::shared_ptr<domain::FAQServiceType> faq_;
    std::shared_ptr<domain::DataServiceType> image_;
    std::shared_ptr<domain::LocalizationServiceType> localization_;
    std::shared_ptr<domain::LocalizedURLServiceType> localizedURL_;
    std::shared_ptr<domain::OfferCodeServiceType> offerCode_;
    std::shared_ptr<domain::OfferTokenServiceType> offerToken_;
    std::shared_ptr<domain::OffersServiceType> offers_;
    std::shared_ptr<domain::UpdateServiceType> update_;
    std::shared_ptr<domain::VisitHistoryServiceType> visitHistory_;
};

enum class SearchPathDirectory { documents, caches };

// The folder of the app's documents (its data directory, where the store lives) or of its
// caches, as a file address: under XDG_DATA_HOME and XDG_CACHE_HOME when they are absolute paths
// (else ~/.local/share and ~/.cache), with VELTORA_DATA_DIR overriding the data directory.
foundation::URL directoryURL(SearchPathDirectory directory);

} // namespace external
