/*
 * Implements the recording fakes: most operations first append one text to the shared CallLog,
 * shaped as "service.operation(arg,arg)", and then defer to the test's handler. Stream-returning
 * operations go through answer, which falls back to a stream that never delivers; removal handlers
 * go through run, which does nothing when unset; reads of current data mostly hand out the fake's
 * subject. Because recording comes before the handler, a handler that throws or calls another fake
 * still leaves this call logged ahead of whatever it triggers.
 */
#include "Domain/Testing/FakeServices.h"

#include <utility>

namespace domain::testing {

namespace {

// The handler's answer, or a stream that never delivers when the test set none.
template <typename Result, typename Handler, typename... Args>
Result answer(const Handler& handler, Args&&... args) {
    // Result appears only as the return type, so it cannot be deduced and every call names it; it
    // must offer a static never(). The arguments are forwarded as the fake received them, here
    // always lvalues.
    if (handler) return handler(std::forward<Args>(args)...);
    return Result::never();
}

// An exception thrown by the handler propagates to the caller, after the call has already been
// recorded.
void run(const std::function<void()>& handler) {
    if (handler) handler();
}

// Joins with commas and no spaces: {"a","b","c"} gives "a,b,c", one part gives it unchanged, none
// gives an empty string. An empty first part leaves text empty, so the next part gets no leading
// comma: {"","b"} gives "b".
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ",") + part;
    return text;
}

}  // namespace

// Each mode is written as its enumerator name, so a log entry reads like the code; the "?" after
// the switch is reached only by a value outside the three enumerators.
std::string describe(UpdateMode mode) {
    switch (mode) {
        case UpdateMode::persistBundledThenRetrieve: return "persistBundledThenRetrieve";
        case UpdateMode::persistPendingThenRetrieve: return "persistPendingThenRetrieve";
        case UpdateMode::retrieveLatestThenPersist: return "retrieveLatestThenPersist";
    }
    return "?";
}

// Authentication

FakeAuthenticationService::FakeAuthenticationService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

void FakeAuthenticationService::setUsername(std::optional<std::string> username) {
    // An empty optional is written as "nil", so clearing the name and setting it to the text "nil"
    // log the same; storedUsername still tells them apart.
    log_->record("auth.setUsername(" + username.value_or("nil") + ")");
    storedUsername = std::move(username);
}

AuthenticationState FakeAuthenticationService::authenticationState() const
{
    // The read itself is not recorded; onReadState runs first so that a test can change state, for
    // example to end a session, and the value returned is the one after that change.
    run(onReadState);
    return state.value();
}

rx::Observable<AuthenticationState> FakeAuthenticationService::authenticationStateUpdates() const {
    log_->record("auth.authenticationStateUpdates");
    // Hands out the subject itself, so a subscriber gets the current state at once and then every
    // state a test or a handler pushes later.
    return state.asObservable();
}

rx::Observable<UserProfile> FakeAuthenticationService::login(const std::string& username, const std::string& password) {
    // The password goes into the log text verbatim, so a test can match the full login call.
    log_->record("auth.login(" + username + "," + password + ")");
    return answer<rx::Observable<UserProfile>>(onLogin, username, password);
}

rx::Observable<rx::Unit> FakeAuthenticationService::finishTransaction() {
    log_->record("auth.finishTransaction");
    return answer<rx::Observable<rx::Unit>>(onFinishTransaction);
}

void FakeAuthenticationService::logout() {
    log_->record("auth.logout");
    // Recording before running onLogout puts any entries the handler causes after "auth.logout".
    run(onLogout);
}

// Update

FakeUpdateService::FakeUpdateService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Observable<UpdateState> FakeUpdateService::update(const UpdateDetails& details) {
    // For example "update.update(retrieveLatestThenPersist,en,true)": mode name, language code,
    // then the user-data flag as true or false.
    log_->record("update.update(" + describe(details.mode()) + "," + details.language().code() + "," +
                 (details.includeUserData() ? "true" : "false") + ")");
    // Every request is kept, repeats included, in call order; since the log entry is written
    // first, a throwing handler still leaves both.
    requests.push_back(details);
    return answer<rx::Observable<UpdateState>>(onUpdate, details);
}

// Both sign-out steps only record, so tests check their order through the log; neither can fail.
void FakeUpdateService::firstSignOutStep() { log_->record("update.firstSignOutStep"); }

void FakeUpdateService::secondSignOutStep() { log_->record("update.secondSignOutStep"); }

// Airports

FakeAirportsService::FakeAirportsService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Observable<Airport> FakeAirportsService::airport(const std::string& code) {
    log_->record("airports.airport(" + code + ")");
    return answer<rx::Observable<Airport>>(onAirport, code);
}

rx::Observable<std::vector<Airport>> FakeAirportsService::airports(const std::string& matching, bool isDMCAvailable) {
    log_->record("airports.airports(" + matching + "," + (isDMCAvailable ? "true" : "false") + ")");
    return answer<rx::Observable<std::vector<Airport>>>(onAirports, matching, isDMCAvailable);
}

rx::Observable<std::vector<Terminal>> FakeAirportsService::terminals(const Airport& atAirport) {
    log_->record("airports.terminals(" + atAirport.code() + ")");
    return answer<rx::Observable<std::vector<Terminal>>>(onTerminals, atAirport);
}

rx::Observable<Terminal> FakeAirportsService::terminal(const std::string& code) {
    log_->record("airports.terminal(" + code + ")");
    return answer<rx::Observable<Terminal>>(onTerminal, code);
}

rx::Observable<Lounge> FakeAirportsService::lounge(const std::string& code) {
    log_->record("airports.lounge(" + code + ")");
    return answer<rx::Observable<Lounge>>(onLounge, code);
}

rx::Observable<std::vector<Image>> FakeAirportsService::loungeImages(const std::string& loungeCode) {
    log_->record("airports.loungeImages(" + loungeCode + ")");
    return answer<rx::Observable<std::vector<Image>>>(onLoungeImages, loungeCode);
}

rx::Observable<std::vector<Lounge>> FakeAirportsService::lounges(const Terminal& inTerminal) {
    // The two lounges overloads log under different names, loungesInTerminal and loungesAtAirport,
    // so a test can tell which one was called.
    log_->record("airports.loungesInTerminal(" + inTerminal.code() + ")");
    return answer<rx::Observable<std::vector<Lounge>>>(onLoungesInTerminal, inTerminal);
}

rx::Observable<std::vector<Lounge>> FakeAirportsService::lounges(const Airport& atAirport) {
    log_->record("airports.loungesAtAirport(" + atAirport.code() + ")");
    return answer<rx::Observable<std::vector<Lounge>>>(onLoungesAtAirport, atAirport);
}

// Offers

FakeOffersService::FakeOffersService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Observable<std::vector<OfferData>> FakeOffersService::offersDataInTerminal(const std::string& terminalCode) {
    log_->record("offers.offersDataInTerminal(" + terminalCode + ")");
    return answer<rx::Observable<std::vector<OfferData>>>(onOffersDataInTerminal, terminalCode);
}

rx::Observable<std::vector<OfferData>> FakeOffersService::offersDataAtAirport(const std::string& airportCode) {
    log_->record("offers.offersDataAtAirport(" + airportCode + ")");
    return answer<rx::Observable<std::vector<OfferData>>>(onOffersDataAtAirport, airportCode);
}

rx::Observable<OfferData> FakeOffersService::offerData(const OutletOffer& outletOffer) {
    // The outlet offer is logged by its outlet id and offer id, comma-separated; the handler still
    // receives the whole object.
    log_->record("offers.offerData(" + outletOffer.outletId() + "," + outletOffer.offerId() + ")");
    return answer<rx::Observable<OfferData>>(onOfferData, outletOffer);
}

rx::Observable<std::vector<OfferImage>> FakeOffersService::offerImages(const std::string& offerId) {
    log_->record("offers.offerImages(" + offerId + ")");
    return answer<rx::Observable<std::vector<OfferImage>>>(onOfferImages, offerId);
}

void FakeOffersService::removeAllOffersData() {
    log_->record("offers.removeAllOffersData");
    // A throwing onRemoveAllOffersData propagates out of this call, after the removal has been
    // logged.
    run(onRemoveAllOffersData);
}

// Images

FakeDataService::FakeDataService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Observable<foundation::Data> FakeDataService::data(const foundation::URL& url) {
    log_->record("images.data(" + url.absoluteString() + ")");
    return answer<rx::Observable<foundation::Data>>(onData, url);
}

// Visit history

FakeVisitHistoryService::FakeVisitHistoryService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Observable<std::vector<Visit>> FakeVisitHistoryService::visits() const {
    log_->record("visitHistory.visits");
    // Subscribers get the current visits first; update does not touch storedVisits, so a test
    // pushes new visits itself.
    return storedVisits.asObservable();
}

rx::Completable FakeVisitHistoryService::update() {
    log_->record("visitHistory.update");
    // Without onUpdate the Completable never completes or fails, so code waiting on it keeps
    // waiting.
    return answer<rx::Completable>(onUpdate);
}

void FakeVisitHistoryService::removeAllVisits() {
    log_->record("visitHistory.removeAllVisits");
    run(onRemoveAllVisits);
}

// Allocation

FakeAllocationService::FakeAllocationService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Observable<std::optional<Allocation>> FakeAllocationService::allocation() const {
    log_->record("allocation.allocation");
    // Delivers the subject's current value first, std::nullopt until a test pushes an allocation;
    // updateAllocation does not touch it.
    return storedAllocation.asObservable();
}

rx::Completable FakeAllocationService::updateAllocation() {
    log_->record("allocation.updateAllocation");
    return answer<rx::Completable>(onUpdateAllocation);
}

void FakeAllocationService::removeAllocation() {
    log_->record("allocation.removeAllocation");
    run(onRemoveAllocation);
}

// Offer codes

FakeOfferCodeService::FakeOfferCodeService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Observable<OfferCode> FakeOfferCodeService::offerCode(const std::string& offerId) {
    log_->record("offerCode.offerCode(" + offerId + ")");
    return answer<rx::Observable<OfferCode>>(onOfferCode, offerId);
}

rx::Observable<OfferToken> FakeOfferCodeService::nextOfferToken() {
    log_->record("offerCode.nextOfferToken");
    return answer<rx::Observable<OfferToken>>(onNextOfferToken);
}

rx::Observable<OfferCode> FakeOfferCodeService::storeOfferCode(const std::string& code, const std::string& offerID,
                                                               const std::string& offerOutletID,
                                                               std::int64_t offerTokenID) {
    // The four arguments are joined with the token id in decimal, for example
    // "offerCode.storeOfferCode(C1,O1,T1,42)".
    log_->record("offerCode.storeOfferCode(" + joined({code, offerID, offerOutletID, std::to_string(offerTokenID)}) +
                 ")");
    return answer<rx::Observable<OfferCode>>(onStoreOfferCode, code, offerID, offerOutletID, offerTokenID);
}

void FakeOfferCodeService::removeAllOfferCodes() {
    log_->record("offerCode.removeAllOfferCodes");
    run(onRemoveAllOfferCodes);
}

// Offer tokens

FakeOfferTokenService::FakeOfferTokenService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Observable<rx::Unit> FakeOfferTokenService::topupOfferTokens(const std::string& deviceID) {
    log_->record("offerToken.topupOfferTokens(" + deviceID + ")");
    return answer<rx::Observable<rx::Unit>>(onTopupOfferTokens, deviceID);
}

rx::Observable<std::int64_t> FakeOfferTokenService::offerTokenCount() const {
    log_->record("offerToken.offerTokenCount");
    // Delivers the count held in tokenCount, 0 until a test pushes another; topupOfferTokens
    // leaves it unchanged.
    return tokenCount.asObservable();
}

void FakeOfferTokenService::removeAllOfferTokens() {
    log_->record("offerToken.removeAllOfferTokens");
    run(onRemoveAllOfferTokens);
}

// Wallet pass

FakeDMCPackageService::FakeDMCPackageService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Single<foundation::Data> FakeDMCPackageService::dmcPackage() {
    log_->record("dmcPackage.dmcPackage");
    return answer<rx::Single<foundation::Data>>(onDmcPackage);
}

// Localization

FakeLocalizationService::FakeLocalizationService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Observable<Language> FakeLocalizationService::currentLanguage() const {
    log_->record("localization.currentLanguage");
    // A set onCurrentLanguage replaces the subject entirely, so languages passed to
    // setCurrentLanguage no longer reach subscribers of this stream.
    if (onCurrentLanguage) return onCurrentLanguage();
    return language.asObservable();
}

Language FakeLocalizationService::supportedLanguage(const std::vector<std::string>& from) const {
    log_->record("localization.supportedLanguage(" + joined(from) + ")");
    if (onSupportedLanguage) return onSupportedLanguage(from);
    // Without a handler the first given code is taken unchecked against languages, or "en" when
    // none is given: {"de","fr"} gives Language("de").
    return from.empty() ? Language("en") : Language(from.front());
}

bool FakeLocalizationService::setCurrentLanguage(const Language& newLanguage)
{
    log_->record("localization.setCurrentLanguage(" + newLanguage.code() + ")");
    // The call is recorded either way; only a kept language reaches the subject, and the returned
    // flag tells the caller whether it took effect.
    if (keeps)
        language.onNext(newLanguage);
    return keeps;
}

std::string FakeLocalizationService::languageName(const std::string& code) const {
    log_->record("localization.languageName(" + code + ")");
    // Without a handler a code is its own name: "fr" gives "fr".
    return onLanguageName ? onLanguageName(code) : code;
}

// Questions and answers

FakeFAQService::FakeFAQService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Observable<std::vector<FAQCategory>> FakeFAQService::faqCategories() const {
    log_->record("faq.faqCategories");
    // Delivers the subject, which starts as an empty list; updateFAQs does not fill it.
    return categories.asObservable();
}

rx::Observable<std::vector<FAQItem>> FakeFAQService::faqItems(const std::string& categoryCode) {
    log_->record("faq.faqItems(" + categoryCode + ")");
    return answer<rx::Observable<std::vector<FAQItem>>>(onFaqItems, categoryCode);
}

rx::Completable FakeFAQService::updateFAQs(const Language& language) {
    log_->record("faq.updateFAQs(" + language.code() + ")");
    return answer<rx::Completable>(onUpdateFAQs, language);
}

// Only records: there is no handler, so a test cannot make this removal do anything else.
void FakeFAQService::removeAllFAQs() { log_->record("faq.removeAllFAQs"); }

// Web-page addresses

FakeLocalizedURLService::FakeLocalizedURLService(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

rx::Observable<foundation::URL> FakeLocalizedURLService::url(URLType type) {
    log_->record(std::string("localizedURL.url(") + pageName(type) + ")");
    return answer<rx::Observable<foundation::URL>>(onURL, type);
}

}  // namespace domain::testing
