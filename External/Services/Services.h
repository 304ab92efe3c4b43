#pragma once

// The services behind ServicesProvider, one class per contract, all over one Context.

#include "Domain/Services/AllServiceProviders.h"
#include "External/Repository/Catalogue.h"
#include "External/Services/Context.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>

namespace external {

class AirportsService final : public domain::AirportsServiceType {
public:
    explicit AirportsService(std::shared_ptr<Context> context)
        : context_(std::move(context)), search_(std::make_shared<catalogue::AirportSearch>())
    {
    }
    rx::Observable<domain::Airport> airport(const std::string& code) override;
    rx::Observable<std::vector<domain::Airport>> airports(const std::string& matching, bool isDMCAvailable) override;
    rx::Observable<std::vector<domain::Terminal>> terminals(const domain::Airport& atAirport) override;
    rx::Observable<domain::Terminal> terminal(const std::string& code) override;
    rx::Observable<domain::Lounge> lounge(const std::string& code) override;
    rx::Observable<std::vector<domain::Image>> loungeImages(const std::string& loungeCode) override;
    rx::Observable<std::vector<domain::Lounge>> lounges(const domain::Terminal& inTerminal) override;
    rx::Observable<std::vector<domain::Lounge>> lounges(const domain::Airport& atAirport) override;

private:
    std::shared_ptr<Context> context_;
    std::shared_ptr<catalogue::AirportSearch> search_;
};

class OffersService final : public domain::OffersServiceType {
public:
    explicit OffersService(std::shared_ptr<Context> context) : context_(std::move(context)) {}
    rx::Observable<std::vector<domain::OfferData>> offersDataInTerminal(const std::string& terminalCode) override;
    rx::Observable<std::vector<domain::OfferData>> offersDataAtAirport(const std::string& airportCode) override;
    rx::Observable<domain::OfferData> offerData(const domain::OutletOffer& outletOffer) override;
    rx::Observable<std::vector<domain::OfferImage>> offerImages(const std::string& offerId) override;
    void removeAllOffersData() override;

private:
    std::shared_ptr<Context> context_;
};

// Picture bytes, only from the picture folder of the data source the stored data came from.
class ImageService final : public domain::DataServiceType {
public:
    explicit ImageService(std::shared_ptr<Context> context) : context_(std::move(context)) {}
    rx::Observable<foundation::Data> data(const foundation::URL& url) override;

private:
    std::shared_ptr<Context> context_;
};

class AuthenticationService final : public domain::AuthenticationServiceType,
                                    public std::enable_shared_from_this<AuthenticationService> {
public:
    explicit AuthenticationService(std::shared_ptr<Context> context);
    // Starts the session clock of a member signed in on an earlier run.
    void start();

    std::optional<std::string> username() const override;
    void setUsername(std::optional<std::string> username) override;
    domain::AuthenticationState authenticationState() const override;
    rx::Observable<domain::AuthenticationState> authenticationStateUpdates() const override;
    rx::Observable<domain::UserProfile> login(const std::string& username, const std::string& password) override;
    rx::Observable<rx::Unit> finishTransaction() override;
    void logout() override;

    // The member record accepted by login() and not yet signed in, or the signed-in member's
    // user name; what a data update with user data refreshes.
    std::optional<std::string> memberToRefresh() const;
    // Replaces the pending record after an update read it again.
    void refreshPending(const nlohmann::json& record);

private:
    void setState(domain::AuthenticationState state) const;
    void scheduleExpiry(foundation::Date signedInAt);
    // The session timer runs on the monotonic clock, which stands still while the machine sleeps,
    // so its end is read again from the wall clock whenever the state is asked for and whenever
    // the timer fires. Ends the session when the wall clock has reached its end; true then.
    bool endSessionIfOver() const;
    // Fires at the session's end by the wall clock as it reads now, or within 30 seconds,
    // whichever comes first, and is set again until the session is over.
    void armExpiryTimer() const;

    std::shared_ptr<Context> context_;
    mutable std::mutex mutex_;
    std::optional<nlohmann::json> pending_;
    rx::BehaviorSubject<domain::AuthenticationState> state_;
    mutable std::optional<foundation::Date> sessionEnd_;  // while a session runs
    mutable rx::Disposable expiry_;
};

class UpdateService final : public domain::UpdateServiceType, public std::enable_shared_from_this<UpdateService> {
public:
    UpdateService(std::shared_ptr<Context> context, std::shared_ptr<AuthenticationService> authentication);
    bool isFirstUpdate() const override;
    rx::Observable<domain::UpdateState> update(const domain::UpdateDetails& details) override;
    void firstSignOutStep() override;
    void secondSignOutStep() override;

private:
    // Runs the update, reporting each task; returns its failure, or nullptr.
    std::exception_ptr run(const domain::UpdateDetails& details, const rx::ReplaySubject<domain::UpdateState>& progress);

    std::shared_ptr<Context> context_;
    std::shared_ptr<AuthenticationService> authentication_;
    std::mutex mutex_;
    std::optional<rx::ReplaySubject<domain::UpdateState>> running_;
};

class VisitHistoryService final : public domain::VisitHistoryServiceType {
public:
    VisitHistoryService(std::shared_ptr<Context> context, std::shared_ptr<AuthenticationService> authentication)
        : context_(std::move(context)), authentication_(std::move(authentication)) {}
    rx::Observable<std::vector<domain::Visit>> visits() const override;
    rx::Completable update() override;
    void removeAllVisits() override;

private:
    std::shared_ptr<Context> context_;
    std::shared_ptr<AuthenticationService> authentication_;
};

class AllocationService final : public domain::AllocationServiceType {
public:
    AllocationService(std::shared_ptr<Context> context, std::shared_ptr<AuthenticationService> authentication)
        : context_(std::move(context)), authentication_(std::move(authentication)) {}
    rx::Observable<std::optional<domain::Allocation>> allocation() const override;
    rx::Completable updateAllocation() override;
    void removeAllocation() override;

private:
    std::shared_ptr<Context> context_;
    std::shared_ptr<AuthenticationService> authentication_;
};

class OfferCodeService final : public domain::OfferCodeServiceType {
public:
    explicit OfferCodeService(std::shared_ptr<Context> context) : context_(std::move(context)) {}
    rx::Observable<domain::OfferCode> offerCode(const std::string& offerId) override;
    rx::Observable<domain::OfferToken> nextOfferToken() override;
    rx::Observable<domain::OfferCode> storeOfferCode(const std::string& code, const std::string& offerID,
                                                     const std::string& offerOutletID, std::int64_t offerTokenID) override;
    void removeAllOfferCodes() override;

private:
    std::shared_ptr<Context> context_;
};

class OfferTokenService final : public domain::OfferTokenServiceType {
public:
    // A top-up fills the device's unused tokens up to this number.
    static constexpr std::int64_t topUpTarget = 20;

    explicit OfferTokenService(std::shared_ptr<Context> context) : context_(std::move(context)) {}
    rx::Observable<rx::Unit> topupOfferTokens(const std::string& deviceID) override;
    rx::Observable<std::int64_t> offerTokenCount() const override;
    void removeAllOfferTokens() override;

private:
    std::shared_ptr<Context> context_;
};

class DMCPackageService final : public domain::DMCPackageServiceType {
public:
    explicit DMCPackageService(std::shared_ptr<Context> context) : context_(std::move(context)) {}
    rx::Single<foundation::Data> dmcPackage() override;

private:
    std::shared_ptr<Context> context_;
};

class LocalizationService final : public domain::LocalizationServiceType {
public:
    explicit LocalizationService(std::shared_ptr<Context> context) : context_(std::move(context)) {}
    rx::Observable<domain::Language> currentLanguage() const override;
    std::vector<domain::Language> availableLanguages() const override;
    domain::Language supportedLanguage(const std::vector<std::string>& from) const override;
    bool setCurrentLanguage(const domain::Language& language) override;
    std::string languageName(const std::string& code) const override;

private:
    std::shared_ptr<Context> context_;
};

class FAQService final : public domain::FAQServiceType {
public:
    explicit FAQService(std::shared_ptr<Context> context) : context_(std::move(context)) {}
    rx::Observable<std::vector<domain::FAQCategory>> faqCategories() const override;
    rx::Observable<std::vector<domain::FAQItem>> faqItems(const std::string& categoryCode) override;
    rx::Completable updateFAQs(const domain::Language& language) override;
    void removeAllFAQs() override;

private:
    std::shared_ptr<Context> context_;
};

class LocalizedURLService final : public domain::LocalizedURLServiceType {
public:
    explicit LocalizedURLService(std::shared_ptr<Context> context) : context_(std::move(context)) {}
    rx::Observable<foundation::URL> url(domain::URLType type) override;

private:
    std::shared_ptr<Context> context_;
};

} // namespace external
