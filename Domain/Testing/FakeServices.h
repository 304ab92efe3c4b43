/*
 * Declares the recording fakes for every service contract and a provider that owns one of each. A
 * test builds a FakeServicesProvider, sets handlers or pushes values into the public subjects and
 * fields, passes the provider to the code under test, then checks the shared log and fields such
 * as requests or storedUsername. Only the log is guarded by a lock; handlers and the other fields
 * are plain public members.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Domain/Services/AllServiceProviders.h"
#include "Domain/Testing/CallLog.h"
#include "Rx/Rx.h"

// Recording fakes of every service contract. Each records its operations in the shared CallLog
// and answers them through a public handler that a test replaces; a handler left alone answers
// with a stream that never delivers (or, for removals, does nothing). Streams of current data are
// subjects holding that data, so that a test can change it and subscribers get the current value
// first, as from the real services.
namespace domain::testing {

// Its state is a subject a test drives; reading the state or the username is not logged, while
// every other operation is.
class FakeAuthenticationService final : public AuthenticationServiceType {
public:
    // The log must be non-null, as every recording operation dereferences it; the same holds for
    // each fake's constructor.
    explicit FakeAuthenticationService(std::shared_ptr<CallLog> log);

    // Starts inauthenticated; authenticationState reads its current value and
    // authenticationStateUpdates hands it out, so one push reaches both.
    rx::BehaviorSubject<AuthenticationState> state{AuthenticationState::inauthenticated()};
    // Written by setUsername and returned as is by username, which records nothing; empty until
    // set.
    std::optional<std::string> storedUsername;
    // Receives the username and password exactly as passed to login; what its stream delivers is
    // what login's caller sees.
    std::function<rx::Observable<UserProfile>(const std::string&, const std::string&)> onLogin;
    std::function<rx::Observable<rx::Unit>()> onFinishTransaction;
    // Runs after logout is recorded; leaves the state alone unless a test sets it.
    std::function<void()> onLogout;
    // Runs before the state is read, as the service may end a session that has run out then.
    std::function<void()> onReadState;

    std::optional<std::string> username() const override { return storedUsername; }
    void setUsername(std::optional<std::string> username) override;
    AuthenticationState authenticationState() const override;
    rx::Observable<AuthenticationState> authenticationStateUpdates() const override;
    rx::Observable<UserProfile> login(const std::string& username, const std::string& password) override;
    rx::Observable<rx::Unit> finishTransaction() override;
    void logout() override;

private:
    std::shared_ptr<CallLog> log_;
};

// Logs each request, keeps it in requests and answers through onUpdate; isFirstUpdate is not
// logged.
class FakeUpdateService final : public UpdateServiceType {
public:
    explicit FakeUpdateService(std::shared_ptr<CallLog> log);

    // Returned unchanged by isFirstUpdate; update never clears it, so a test simulating a first
    // update followed by another sets it to false itself.
    bool firstUpdate = true;
    // Every UpdateDetails passed to update, in call order and with repeats; CallLog::clear leaves
    // it untouched.
    std::vector<UpdateDetails> requests;
    // To imitate success as the contract describes, its stream delivers
    // didComplete(computeBenefits) and then completes; left empty, update never finishes.
    std::function<rx::Observable<UpdateState>(const UpdateDetails&)> onUpdate;

    bool isFirstUpdate() const override { return firstUpdate; }
    rx::Observable<UpdateState> update(const UpdateDetails& details) override;
    void firstSignOutStep() override;
    void secondSignOutStep() override;

private:
    std::shared_ptr<CallLog> log_;
};

// Each lookup has its own handler and an unset one leaves that lookup pending, so a test sets only
// the ones the code under test uses.
class FakeAirportsService final : public AirportsServiceType {
public:
    explicit FakeAirportsService(std::shared_ptr<CallLog> log);

    std::function<rx::Observable<Airport>(const std::string&)> onAirport;
    std::function<rx::Observable<std::vector<Airport>>(const std::string&, bool)> onAirports;
    std::function<rx::Observable<std::vector<Terminal>>(const Airport&)> onTerminals;
    std::function<rx::Observable<Terminal>(const std::string&)> onTerminal;
    std::function<rx::Observable<Lounge>(const std::string&)> onLounge;
    std::function<rx::Observable<std::vector<Image>>(const std::string&)> onLoungeImages;
    // The two lounges overloads have separate handlers, matching their separate log names.
    std::function<rx::Observable<std::vector<Lounge>>(const Terminal&)> onLoungesInTerminal;
    std::function<rx::Observable<std::vector<Lounge>>(const Airport&)> onLoungesAtAirport;

    rx::Observable<Airport> airport(const std::string& code) override;
    rx::Observable<std::vector<Airport>> airports(const std::string& matching, bool isDMCAvailable) override;
    rx::Observable<std::vector<Terminal>> terminals(const Airport& atAirport) override;
    rx::Observable<Terminal> terminal(const std::string& code) override;
    rx::Observable<Lounge> lounge(const std::string& code) override;
    rx::Observable<std::vector<Image>> loungeImages(const std::string& loungeCode) override;
    rx::Observable<std::vector<Lounge>> lounges(const Terminal& inTerminal) override;
    rx::Observable<std::vector<Lounge>> lounges(const Airport& atAirport) override;

private:
    std::shared_ptr<CallLog> log_;
};

class FakeOffersService final : public OffersServiceType {
public:
    explicit FakeOffersService(std::shared_ptr<CallLog> log);

    std::function<rx::Observable<std::vector<OfferData>>(const std::string&)> onOffersDataInTerminal;
    std::function<rx::Observable<std::vector<OfferData>>(const std::string&)> onOffersDataAtAirport;
    // Receives the whole OutletOffer, although the log holds only its two ids.
    std::function<rx::Observable<OfferData>(const OutletOffer&)> onOfferData;
    std::function<rx::Observable<std::vector<OfferImage>>(const std::string&)> onOfferImages;
    // May throw to report a failed removal.
    std::function<void()> onRemoveAllOffersData;

    rx::Observable<std::vector<OfferData>> offersDataInTerminal(const std::string& terminalCode) override;
    rx::Observable<std::vector<OfferData>> offersDataAtAirport(const std::string& airportCode) override;
    rx::Observable<OfferData> offerData(const OutletOffer& outletOffer) override;
    rx::Observable<std::vector<OfferImage>> offerImages(const std::string& offerId) override;
    void removeAllOffersData() override;

private:
    std::shared_ptr<CallLog> log_;
};

// Served by the provider as imageService, under the member name images.
class FakeDataService final : public DataServiceType {
public:
    explicit FakeDataService(std::shared_ptr<CallLog> log);

    std::function<rx::Observable<foundation::Data>(const foundation::URL&)> onData;

    rx::Observable<foundation::Data> data(const foundation::URL& url) override;

private:
    std::shared_ptr<CallLog> log_;
};

class FakeVisitHistoryService final : public VisitHistoryServiceType {
public:
    explicit FakeVisitHistoryService(std::shared_ptr<CallLog> log);

    // Starts as an empty list; update and removeAllVisits change it only through their handlers.
    rx::BehaviorSubject<std::vector<Visit>> storedVisits{{}};
    std::function<rx::Completable()> onUpdate;
    std::function<void()> onRemoveAllVisits;

    rx::Observable<std::vector<Visit>> visits() const override;
    rx::Completable update() override;
    void removeAllVisits() override;

private:
    std::shared_ptr<CallLog> log_;
};

class FakeAllocationService final : public AllocationServiceType {
public:
    explicit FakeAllocationService(std::shared_ptr<CallLog> log);

    // Starts as std::nullopt; updateAllocation and removeAllocation change it only if their
    // handlers push into it.
    rx::BehaviorSubject<std::optional<Allocation>> storedAllocation{std::nullopt};
    std::function<rx::Completable()> onUpdateAllocation;
    std::function<void()> onRemoveAllocation;

    rx::Observable<std::optional<Allocation>> allocation() const override;
    rx::Completable updateAllocation() override;
    void removeAllocation() override;

private:
    std::shared_ptr<CallLog> log_;
};

class FakeOfferCodeService final : public OfferCodeServiceType {
public:
    explicit FakeOfferCodeService(std::shared_ptr<CallLog> log);

    std::function<rx::Observable<OfferCode>(const std::string&)> onOfferCode;
    std::function<rx::Observable<OfferToken>()> onNextOfferToken;
    // Receives the four arguments in the order of storeOfferCode.
    std::function<rx::Observable<OfferCode>(const std::string&, const std::string&, const std::string&, std::int64_t)>
        onStoreOfferCode;
    std::function<void()> onRemoveAllOfferCodes;

    rx::Observable<OfferCode> offerCode(const std::string& offerId) override;
    rx::Observable<OfferToken> nextOfferToken() override;
    rx::Observable<OfferCode> storeOfferCode(const std::string& code, const std::string& offerID,
                                             const std::string& offerOutletID, std::int64_t offerTokenID) override;
    void removeAllOfferCodes() override;

private:
    std::shared_ptr<CallLog> log_;
};

class FakeOfferTokenService final : public OfferTokenServiceType {
public:
    explicit FakeOfferTokenService(std::shared_ptr<CallLog> log);

    // Starts at 0; topupOfferTokens and removeAllOfferTokens change it only through their
    // handlers.
    rx::BehaviorSubject<std::int64_t> tokenCount{0};
    std::function<rx::Observable<rx::Unit>(const std::string&)> onTopupOfferTokens;
    std::function<void()> onRemoveAllOfferTokens;

    rx::Observable<rx::Unit> topupOfferTokens(const std::string& deviceID) override;
    rx::Observable<std::int64_t> offerTokenCount() const override;
    void removeAllOfferTokens() override;

private:
    std::shared_ptr<CallLog> log_;
};

class FakeDMCPackageService final : public DMCPackageServiceType {
public:
    explicit FakeDMCPackageService(std::shared_ptr<CallLog> log);

    // Left empty, the Single never succeeds or fails.
    std::function<rx::Single<foundation::Data>()> onDmcPackage;

    rx::Single<foundation::Data> dmcPackage() override;

private:
    std::shared_ptr<CallLog> log_;
};

// language holds the current language and languages the available ones; availableLanguages is the
// only operation here that is not logged.
class FakeLocalizationService final : public LocalizationServiceType {
public:
    explicit FakeLocalizationService(std::shared_ptr<CallLog> log);

    // Replace the stream itself (for one that ends or fails) through `onCurrentLanguage`.
    rx::BehaviorSubject<Language> language{Language("en")};
    std::function<rx::Observable<Language>()> onCurrentLanguage;
    // Returned as a copy by availableLanguages; holds one element, "en", by default, and is not
    // tied to language or to supportedLanguage.
    std::vector<Language> languages{Language("en")};
    // Left empty, supportedLanguage picks the first given code, or "en" when given none.
    std::function<Language(const std::vector<std::string>&)> onSupportedLanguage;
    // Left empty, languageName answers with the code itself.
    std::function<std::string(const std::string&)> onLanguageName;
    // False: a language set is not kept (a full disk) and the current one stays.
    bool keeps = true;

    rx::Observable<Language> currentLanguage() const override;
    std::vector<Language> availableLanguages() const override { return languages; }
    Language supportedLanguage(const std::vector<std::string>& from) const override;
    // Makes the language current, unless it is not kept: `language` delivers it.
    bool setCurrentLanguage(const Language& newLanguage) override;
    std::string languageName(const std::string& code) const override;

private:
    std::shared_ptr<CallLog> log_;
};

class FakeFAQService final : public FAQServiceType {
public:
    explicit FakeFAQService(std::shared_ptr<CallLog> log);

    // Starts as an empty list; updateFAQs changes it only through onUpdateFAQs.
    rx::BehaviorSubject<std::vector<FAQCategory>> categories{{}};
    std::function<rx::Observable<std::vector<FAQItem>>(const std::string&)> onFaqItems;
    // Receives the language passed to updateFAQs; left empty, the Completable never ends.
    std::function<rx::Completable(const Language&)> onUpdateFAQs;

    rx::Observable<std::vector<FAQCategory>> faqCategories() const override;
    rx::Observable<std::vector<FAQItem>> faqItems(const std::string& categoryCode) override;
    rx::Completable updateFAQs(const Language& language) override;
    void removeAllFAQs() override;

private:
    std::shared_ptr<CallLog> log_;
};

class FakeLocalizedURLService final : public LocalizedURLServiceType {
public:
    explicit FakeLocalizedURLService(std::shared_ptr<CallLog> log);

    // Receives the page type; left empty, the address stream never delivers.
    std::function<rx::Observable<foundation::URL>(URLType)> onURL;

    rx::Observable<foundation::URL> url(URLType type) override;

private:
    std::shared_ptr<CallLog> log_;
};

// A services object over one fake of each service, all recording into `log`. Each provider
// property returns the same fake on every read.
class FakeServicesProvider final : public AllServiceProviders {
public:
    // Must stay the first member: members are initialised in declaration order and each fake below
    // copies log, so a fake declared above it would receive a null log.
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    // Each fake shares ownership of log, so the log lives on while a test still holds any fake,
    // even after the provider is gone.
    std::shared_ptr<FakeAirportsService> airports = std::make_shared<FakeAirportsService>(log);
    std::shared_ptr<FakeAllocationService> allocation = std::make_shared<FakeAllocationService>(log);
    std::shared_ptr<FakeAuthenticationService> authentication = std::make_shared<FakeAuthenticationService>(log);
    std::shared_ptr<FakeDMCPackageService> dmcPackage = std::make_shared<FakeDMCPackageService>(log);
    std::shared_ptr<FakeFAQService> faq = std::make_shared<FakeFAQService>(log);
    std::shared_ptr<FakeDataService> images = std::make_shared<FakeDataService>(log);
    std::shared_ptr<FakeLocalizationService> localization = std::make_shared<FakeLocalizationService>(log);
    std::shared_ptr<FakeLocalizedURLService> localizedURL = std::make_shared<FakeLocalizedURLService>(log);
    std::shared_ptr<FakeOfferCodeService> offerCode = std::make_shared<FakeOfferCodeService>(log);
    std::shared_ptr<FakeOfferTokenService> offerToken = std::make_shared<FakeOfferTokenService>(log);
    std::shared_ptr<FakeOffersService> offers = std::make_shared<FakeOffersService>(log);
    std::shared_ptr<FakeUpdateService> update = std::make_shared<FakeUpdateService>(log);
    std::shared_ptr<FakeVisitHistoryService> visitHistory = std::make_shared<FakeVisitHistoryService>(log);

    // Upcasts the stored pointer, so the code under test and the test reach the same object
    // through the interface and the public member.
    std::shared_ptr<AirportsServiceType> airportsService() const override { return airports; }
    std::shared_ptr<AllocationServiceType> allocationService() const override { return allocation; }
    std::shared_ptr<AuthenticationServiceType> authenticationService() const override { return authentication; }
    std::shared_ptr<DMCPackageServiceType> dmcPackageService() const override { return dmcPackage; }
    std::shared_ptr<FAQServiceType> faqService() const override { return faq; }
    std::shared_ptr<DataServiceType> imageService() const override { return images; }
    std::shared_ptr<LocalizationServiceType> localizationService() const override { return localization; }
    std::shared_ptr<LocalizedURLServiceType> localizedURLService() const override { return localizedURL; }
    std::shared_ptr<OfferCodeServiceType> offerCodeService() const override { return offerCode; }
    std::shared_ptr<OfferTokenServiceType> offerTokenService() const override { return offerToken; }
    std::shared_ptr<OffersServiceType> offersService() const override { return offers; }
    std::shared_ptr<UpdateServiceType> updateService() const override { return update; }
    std::shared_ptr<VisitHistoryServiceType> visitHistoryService() const override { return visitHistory; }
};

// Texts of values as the call log writes them.
std::string describe(UpdateMode mode);
std::string describe(URLType type);

}  // namespace domain::testing
