/*
 * Keeps the member's visits, allocation, offer codes, offer tokens and pass package in the local
 * store, and signals each change with `Context::changed` on a `StoreTopic` so that streams made by
 * `live`/`liveOne` for that topic read the store again. Refreshes from the data source and token
 * top-ups run on the context's work scheduler and deliver on main. The token, code and package
 * methods are deferred, so their store work happens at each subscription. The remove methods write
 * on the caller's thread and then notify.
 */
#include "External/Repository/Catalogue.h"
#include "External/Repository/MemberData.h"
#include "External/Repository/PassPackage.h"
#include "External/Services/Services.h"
#include "External/Source/DataSource.h"

namespace external {

namespace {

// Reads the signed-in member's record from the data source and hands it to `store`.
rx::Completable refreshFromSource(std::shared_ptr<Context> context, std::shared_ptr<AuthenticationService> authentication,
                                  StoreTopic topic, void (*store)(Database&, const JsonObject&))
{
    // The body runs once per subscription. It completes without touching the store when nobody is
    // signed in or the authentication state is anything but authenticated.
    return rx::Completable::create([context, authentication, topic, store](rx::CompletableObserver observer) {
               try {
                   const auto member = context->store->read([](Database& db) { return memberdata::signedIn(db); });
                   // A stored signed-in member is not enough: the session must also still be
                   // authenticated.
                   if (member && authentication->authenticationState().stateCase() ==
                                     domain::AuthenticationState::Case::authenticated) {
                       const auto members = DataSource(context->configuration.dataSource).document("members");
                       // If the member is missing from the source, the throw below reaches
                       // `onError` through the catch, and nothing is stored.
                       const auto record = memberdata::findMember(members, member->username);
                       if (!record)
                           throw NotFoundError("the data source no longer knows the signed-in member");
                       // The change is announced only after the write has returned, so readers
                       // woken by `changed` see the new record.
                       context->store->write([&](Database& db) { store(db, *record); });
                       context->changed(topic);
                   }
                   observer.onCompleted();
               } catch (...) {
                   observer.onError(std::current_exception());
               }
               // The work is synchronous and finished by now, so disposing cannot cancel it.
               return rx::Disposable::empty();
           })
        .subscribeOn(context->work)
        .observeOn(context->main);
}

} // namespace

rx::Observable<std::vector<domain::Visit>> VisitHistoryService::visits() const
{
    // Re-reads the visits each time `StoreTopic::visits` is signalled, for example after
    // `update()` or `removeAllVisits()`.
    return context_->live<std::vector<domain::Visit>>(StoreTopic::visits, [](Database& db) { return memberdata::visits(db); });
}

rx::Completable VisitHistoryService::update()
{
    return refreshFromSource(context_, authentication_, StoreTopic::visits, &memberdata::storeVisits);
}

void VisitHistoryService::removeAllVisits()
{
    context_->store->write([](Database& db) { memberdata::removeVisits(db); });
    context_->changed(StoreTopic::visits);
}

rx::Observable<std::optional<domain::Allocation>> AllocationService::allocation() const
{
    return context_->live<std::optional<domain::Allocation>>(StoreTopic::allocation,
                                                             [](Database& db) { return memberdata::allocation(db); });
}

rx::Completable AllocationService::updateAllocation()
{
    return refreshFromSource(context_, authentication_, StoreTopic::allocation, &memberdata::storeAllocation);
}

void AllocationService::removeAllocation()
{
    context_->store->write([](Database& db) { memberdata::removeAllocation(db); });
    context_->changed(StoreTopic::allocation);
}

rx::Observable<domain::OfferCode> OfferCodeService::offerCode(const std::string& offerId)
{
    return context_->liveOne<domain::OfferCode>(
        StoreTopic::offerCodes, [offerId](Database& db) { return memberdata::latestOfferCode(db, offerId); },
        "a code for offer " + offerId);
}

rx::Observable<domain::OfferToken> OfferCodeService::nextOfferToken()
{
    auto context = context_;
    return rx::Observable<domain::OfferToken>::deferred([context] {
        // The token is taken inside a write because taking it consumes it. When none is left, the
        // stream errors and no change is announced.
        const auto token = context->store->write([](Database& db) { return memberdata::takeToken(db); });
        if (!token)
            return rx::Observable<domain::OfferToken>::error(std::make_exception_ptr(NotFoundError("no offer token is left")));
        // Notified only after a token was really removed, so the count stream falls by one.
        context->changed(StoreTopic::offerTokens);
        return rx::Observable<domain::OfferToken>::just(*token);
    });
}

rx::Observable<domain::OfferCode> OfferCodeService::storeOfferCode(const std::string& code, const std::string& offerID,
                                                                   const std::string& offerOutletID,
                                                                   std::int64_t offerTokenID)
{
    auto context = context_;
    // Captures by value so the strings outlive the call. The clock is read at subscription, not
    // when this method is called, and every subscription stores another code.
    return rx::Observable<domain::OfferCode>::deferred([=] {
        const auto stored = context->store->write([&](Database& db) {
            return memberdata::storeOfferCode(db, code, offerID, offerOutletID, offerTokenID, context->clock->now());
        });
        context->changed(StoreTopic::offerCodes);
        return rx::Observable<domain::OfferCode>::just(stored);
    });
}

void OfferCodeService::removeAllOfferCodes()
{
    context_->store->write([](Database& db) { memberdata::removeOfferCodes(db); });
    context_->changed(StoreTopic::offerCodes);
}

rx::Observable<rx::Unit> OfferTokenService::topupOfferTokens(const std::string& deviceID)
{
    auto context = context_;
    return rx::Observable<rx::Unit>::create([context, deviceID](rx::AnyObserver<rx::Unit> observer) {
               try {
                   const auto pool = DataSource(context->configuration.dataSource).document("offerTokens");
                   // Drawing and counting share one write, so the count already includes the
                   // tokens just drawn. For example, 15 unused tokens with `topUpTarget` 20 leaves
                   // room for at most 5 more.
                   const auto result = context->store->write([&](Database& db) {
                       const auto drawn = memberdata::topUpTokens(db, pool, deviceID, topUpTarget);
                       return std::pair(drawn, memberdata::unusedTokenCount(db));
                   });
                   // Listeners are woken only when tokens were actually drawn.
                   if (result.first > 0)
                       context->changed(StoreTopic::offerTokens);
                   // A top-up that leaves zero unused tokens counts as a failure even though the
                   // write succeeded.
                   if (result.second == 0)
                       throw NotFoundError("the offer-token pool has no token left for this device");
                   observer.onNext(rx::Unit());
                   observer.onCompleted();
               } catch (...) {
                   // Every failure, including an unreadable pool and the `NotFoundError` above,
                   // reaches the subscriber as `serviceFailed`; the original exception is dropped.
                   observer.onError(std::make_exception_ptr(
                       domain::OfferTokenServiceError(domain::OfferTokenServiceErrorCase::serviceFailed)));
               }
               return rx::Disposable::empty();
           })
        .subscribeOn(context_->work)
        .observeOn(context_->main);
}

rx::Observable<std::int64_t> OfferTokenService::offerTokenCount() const
{
    // Delivers the unused-token count again on each `offerTokens` change.
    return context_->live<std::int64_t>(StoreTopic::offerTokens, [](Database& db) { return memberdata::unusedTokenCount(db); });
}

void OfferTokenService::removeAllOfferTokens()
{
    // Removing nothing is no change: the token streams must not deliver again, or a reader that
    // removes the tokens on each count it is given (as the signed-out app does) never stops.
    if (context_->store->write([](Database& db) { return memberdata::removeTokens(db); }))
        context_->changed(StoreTopic::offerTokens);
}

rx::Single<foundation::Data> DMCPackageService::dmcPackage()
{
    auto context = context_;
    return rx::Single<foundation::Data>::deferred([context] {
        using domain::DMCPackageServiceError;
        using domain::DMCPackageServiceErrorCase;
        // Wraps a case in a failed Single, so every exit below returns a value rather than
        // throwing.
        auto fail = [](DMCPackageServiceErrorCase errorCase) {
            return rx::Single<foundation::Data>::error(std::make_exception_ptr(DMCPackageServiceError(errorCase)));
        };
        try {
            // One `ReadTransaction` makes the member and the pass template come from the same
            // snapshot.
            const auto [member, passTemplate] = context->store->read([](Database& db) {
                ReadTransaction snapshot(db);
                return std::pair(memberdata::signedIn(db), catalogue::passTemplate(db));
            });
            // A missing member or a missing membership creation date means there is no pass yet
            // (`unavailable`). A missing template is a store problem (`failed`).
            if (!member || !member->profile.membershipCreationDate())
                return fail(DMCPackageServiceErrorCase::unavailable);
            if (!passTemplate)
                return fail(DMCPackageServiceErrorCase::failed);
            const auto package = buildPassPackage(*passTemplate, member->profile);
            // Copies the built package's bytes into the returned Data.
            return rx::Single<foundation::Data>::just(foundation::Data(package.data(), package.size()));
        } catch (const std::invalid_argument&) {
            return fail(DMCPackageServiceErrorCase::unavailable);
        } catch (...) {
            return fail(DMCPackageServiceErrorCase::failed);
        }
    });
}

} // namespace external
