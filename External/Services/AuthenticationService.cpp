/*
 * Runs a member's sign-in, session and sign-out. login checks the credentials against the data
 * source on the work scheduler and keeps the member's record in pending_. finishTransaction must
 * follow: it stores that record, signals the member topics, sets the authenticated state and
 * schedules the session's end. The end is kept in sessionEnd_, checked by a timer and on every
 * read of the state. mutex_ guards pending_, sessionEnd_ and expiry_, while state_ is changed
 * outside it.
 */
#include "External/Report.h"
#include "External/Repository/MemberData.h"
#include "External/Repository/PasswordHash.h"
#include "External/Repository/Sodium.h"
#include "External/Services/Services.h"
#include "External/Source/DataSource.h"
#include "Foundation/SharedLibrary.h"

namespace external {

namespace {

using domain::AuthenticationServiceError;
using domain::AuthenticationServiceErrorCase;
using domain::AuthenticationState;

// Observers receive failures as exception pointers, so each error case is wrapped into one here.
std::exception_ptr authenticationError(AuthenticationServiceErrorCase errorCase)
{
    return std::make_exception_ptr(AuthenticationServiceError(errorCase));
}

// A profile that cannot be read signs the member out: the next sign-in fetches their data again,
// and the session-expired state has the app say so.
AuthenticationState signOutDamagedMember(Context& context, const memberdata::DamagedProfileError& error)
{
    report(std::string(error.what()) + "; the member's data was removed and the member must sign in again");
    try {
        // A failed removal is only reported; the member is still treated as signed out.
        context.store->write([](Database& db) { memberdata::removeAll(db); });
    } catch (const StoreError& failure) {
        report(std::string("the member's data could not be removed: ") + failure.what());
    }
    return AuthenticationState::sessionExpired();
}

// Elapsed time is compared with >=: with a lifetime of 3600 s, a member who signed in exactly 3600
// s ago starts with an expired session.
AuthenticationState initialState(Context& context)
{
    std::optional<memberdata::SignedIn> member;
    try {
        member = context.store->read([](Database& db) { return memberdata::signedIn(db); });
    } catch (const memberdata::DamagedProfileError& error) {
        return signOutDamagedMember(context, error);
    }
    if (!member)
        return AuthenticationState::inauthenticated();
    if (context.clock->now() - member->signedInAt >= context.configuration.sessionLifetime)
        return AuthenticationState::sessionExpired();
    return AuthenticationState::authenticated(member->profile);
}

// Every topic whose data depends on the signed-in member is signalled after that data is stored or
// removed, so their live streams deliver again.
constexpr StoreTopic memberTopics[] = {StoreTopic::member, StoreTopic::allocation, StoreTopic::visits,
                                       StoreTopic::offerCodes, StoreTopic::offerTokens};

} // namespace

// The initialiser of state_ reads *context_, so it depends on context_ being declared, and
// therefore initialised, before state_.
AuthenticationService::AuthenticationService(std::shared_ptr<Context> context)
    : context_(std::move(context)), state_(initialState(*context_))
{
}

// Arming the timer needs weak_from_this, which is empty while the constructor runs. This must
// therefore be called after the service is owned by a shared_ptr.
void AuthenticationService::start()
{
    if (state_.value().stateCase() != AuthenticationState::Case::authenticated)
        return;
    if (const auto member = context_->store->read([](Database& db) { return memberdata::signedIn(db); }))
        scheduleExpiry(member->signedInAt);
}

std::optional<std::string> AuthenticationService::username() const
{
    return context_->store->meta("username");
}

void AuthenticationService::setUsername(std::optional<std::string> username)
{
    context_->store->write([&](Database& db) {
        // With no name, the row is deleted, so username() then gives nullopt.
        if (username)
            Store::setMeta(db, "username", *username);
        else
            db.prepare("DELETE FROM meta WHERE key = 'username'").run();
    });
}

domain::AuthenticationState AuthenticationService::authenticationState() const
{
    // Checking here lets a caller see the session end even when the timer has not fired yet, for
    // example straight after the machine wakes.
    endSessionIfOver();
    return state_.value();
}

rx::Observable<domain::AuthenticationState> AuthenticationService::authenticationStateUpdates() const
{
    return state_.asObservable().observeOn(context_->main);
}

rx::Observable<domain::UserProfile> AuthenticationService::login(const std::string& username, const std::string& password)
{
    // The work runs anew on each subscription. It captures a weak pointer, so a pending sign-in
    // does not keep the service alive.
    std::weak_ptr<AuthenticationService> weak = shared_from_this();
    auto context = context_;
    return rx::Observable<domain::UserProfile>::create([weak, context, username, password](auto observer) {
               nlohmann::json record;
               try {
                   const auto members = DataSource(context->configuration.dataSource).document("members");
                   const auto member = memberdata::findMember(members, username);
                   // An unknown name and a wrong password give the same error.
                   if (!member) {
                       observer.onError(authenticationError(AuthenticationServiceErrorCase::invalidCredentials));
                       return rx::Disposable::empty();
                   }
                   const auto hash = member->text("passwordHash");
                   // A hash with an unaccepted form or cost fails the sign-in without being
                   // verified.
                   if (!isAcceptedPasswordHash(hash)) {
                       observer.onError(authenticationError(AuthenticationServiceErrorCase::serviceFailed));
                       return rx::Disposable::empty();
                   }
                   if (sodium().crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0) {
                       observer.onError(authenticationError(AuthenticationServiceErrorCase::invalidCredentials));
                       return rx::Disposable::empty();
                   }
                   memberdata::profileFrom(*member);
                   record = member->json();
               } catch (const DataSourceError& error) {
                   observer.onError(authenticationError(error.kind() == DataSourceError::Kind::unavailable
                                                            ? AuthenticationServiceErrorCase::serviceUnavailable
                                                            : AuthenticationServiceErrorCase::serviceFailed));
                   return rx::Disposable::empty();
               } catch (const foundation::SharedLibraryError& error) {
                   report(std::string("passwords cannot be checked: ") + error.what());
                   observer.onError(authenticationError(AuthenticationServiceErrorCase::serviceFailed));
                   return rx::Disposable::empty();
               }
               // If the service is gone by the time the check is done, nothing is kept and the
               // caller is told the service is unavailable.
               const auto self = weak.lock();
               if (!self) {
                   observer.onError(authenticationError(AuthenticationServiceErrorCase::serviceUnavailable));
                   return rx::Disposable::empty();
               }
               {
                   std::lock_guard lock(self->mutex_);
                   // A second login before finishTransaction replaces the first one's record.
                   self->pending_ = record;
               }
               // The user name is stored at this point, before finishTransaction runs.
               self->setUsername(username);
               observer.onNext(memberdata::profileFrom(JsonObject(record, "members.json")));
               observer.onCompleted();
               return rx::Disposable::empty();
           })
        .subscribeOn(context_->work)
        .observeOn(context_->main);
}

rx::Observable<rx::Unit> AuthenticationService::finishTransaction()
{
    std::weak_ptr<AuthenticationService> weak = shared_from_this();
    return rx::Observable<rx::Unit>::deferred([weak] {
        const auto self = weak.lock();
        std::optional<nlohmann::json> record;
        if (self) {
            std::lock_guard lock(self->mutex_);
            // Swapping empties pending_, so each login can be finished only once. A second call,
            // or a call after the service is gone, fails with serviceFailed.
            record.swap(self->pending_);
        }
        if (!record)
            return rx::Observable<rx::Unit>::error(authenticationError(AuthenticationServiceErrorCase::serviceFailed));
        try {
            // The same instant is stored as the sign-in time and used as the start of the session,
            // so both agree.
            const auto now = self->context_->clock->now();
            const JsonObject member(*record, "members.json");
            const auto leftOut =
                self->context_->store->write([&](Database& db) { return memberdata::storeMember(db, member, now); });
            if (leftOut)
                report("the member signed in without part of their data, which cannot be read: " + describe(leftOut));
            for (auto topic : memberTopics)
                self->context_->changed(topic);
            self->setState(AuthenticationState::authenticated(memberdata::profileFrom(member)));
            self->scheduleExpiry(now);
        } catch (...) {
            // Any failure while storing or signalling is reported to the caller as serviceFailed.
            return rx::Observable<rx::Unit>::error(authenticationError(AuthenticationServiceErrorCase::serviceFailed));
        }
        return rx::Observable<rx::Unit>::just(rx::Unit());
    });
}

void AuthenticationService::logout()
{
    {
        // The session end and timer are cleared first, so a timer that fires during sign-out
        // cannot set sessionExpired over the signed-out state.
        std::lock_guard lock(mutex_);
        pending_.reset();
        sessionEnd_.reset();
        expiry_.dispose();
    }
    try {
        context_->store->write([](Database& db) { memberdata::removeAll(db); });
    } catch (const std::exception& error) {
        // The next sign-in replaces whatever is left, so no member ever sees another's data.
        report(std::string("signing out could not remove every piece of member data: ") + error.what());
    }
    for (auto topic : memberTopics)
        context_->changed(topic);
    // The state becomes signed out even when removing the data failed.
    setState(AuthenticationState::inauthenticated());
}

// A sign-in in progress takes precedence over the stored member. Once the session has expired, the
// stored member is no longer offered.
std::optional<std::string> AuthenticationService::memberToRefresh() const
{
    {
        std::lock_guard lock(mutex_);
        if (pending_)
            return pending_->value("username", std::string());
    }
    const auto member = context_->store->read([](Database& db) { return memberdata::signedIn(db); });
    if (member && state_.value().stateCase() == AuthenticationState::Case::authenticated)
        return member->username;
    return std::nullopt;
}

void AuthenticationService::refreshPending(const nlohmann::json& record)
{
    std::lock_guard lock(mutex_);
    // Only a record for the same user name replaces the pending one, so a refresh of another
    // member never takes its place.
    if (pending_ && pending_->value("username", std::string()) == record.value("username", std::string()))
        pending_ = record;
}

void AuthenticationService::setState(domain::AuthenticationState state) const
{
    state_.onNext(std::move(state));
}

void AuthenticationService::scheduleExpiry(foundation::Date signedInAt)
{
    {
        std::lock_guard lock(mutex_);
        // The session ends at signedInAt plus the configured lifetime.
        sessionEnd_ = signedInAt.addingTimeInterval(context_->configuration.sessionLifetime);
    }
    // A session already over ends at once and arms no timer.
    if (!endSessionIfOver())
        armExpiryTimer();
}

bool AuthenticationService::endSessionIfOver() const
{
    {
        std::lock_guard lock(mutex_);
        // Returns false when no end is set or it is still ahead. Otherwise the end is cleared and
        // the timer disposed under the lock, so only one caller goes on to end the session.
        if (!sessionEnd_ || context_->clock->now() < *sessionEnd_)
            return false;
        sessionEnd_.reset();
        expiry_.dispose();
    }
    // sessionExpired is set only over an authenticated state, so a sign-out that happened
    // meanwhile is not overwritten.
    if (state_.value().stateCase() == AuthenticationState::Case::authenticated)
        setState(AuthenticationState::sessionExpired());
    return true;
}

void AuthenticationService::armExpiryTimer() const
{
    std::optional<foundation::Date> end;
    {
        std::lock_guard lock(mutex_);
        end = sessionEnd_;
    }
    if (!end)
        return;
    // The timer's time stands still while the machine sleeps: a session that ends meanwhile ends
    // at the next check after waking, so the wall clock is read at least this often.
    constexpr double checkPeriod = 30;
    // Negative time left is clamped to 0. The delay is at most checkPeriod, and each firing
    // recomputes it: 95 s left fires after 30, 30, 30 and then 5 seconds.
    const double remaining =
        std::max(0.0, end->timeIntervalSince1970() - context_->clock->now().timeIntervalSince1970());
    std::weak_ptr<const AuthenticationService> weak = weak_from_this();
    auto expiry = context_->main->scheduleRelative(std::min(remaining, checkPeriod), [weak] {
        // Not yet over (or the wall clock was put back meanwhile): the timer is set again.
        if (const auto self = weak.lock(); self && !self->endSessionIfOver())
            self->armExpiryTimer();
    });
    // The timer is scheduled outside the lock. Only when storing it is an older timer disposed.
    std::lock_guard lock(mutex_);
    expiry_.dispose();
    expiry_ = std::move(expiry);
}

} // namespace external
