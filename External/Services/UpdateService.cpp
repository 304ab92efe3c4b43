#include "External/Report.h"
#include "External/Repository/Catalogue.h"
#include "External/Repository/MemberData.h"
#include "External/Services/Services.h"
#include "External/Source/Import.h"

#include <utility>

namespace external {

namespace {

using domain::UpdateMode;
using domain::UpdateState;
using domain::UpdateTask;

// Runs each task between its willBegin and its didComplete or didFail.
class Steps {
public:
    explicit Steps(const rx::ReplaySubject<UpdateState>& progress) : progress_(progress) {}

    // A failure ends the update.
    template <class F>
    void run(UpdateTask task, F&& work)
    {
        if (const auto failure = attempt(task, std::forward<F>(work))) {
            report("data update failed: " + describe(failure));
            throw domain::UpdateError::failed(task);
        }
    }

    // A failure ends the task only: it is returned, and the update goes on.
    template <class F>
    std::exception_ptr attempt(UpdateTask task, F&& work)
    {
        progress_.onNext(UpdateState::willBegin(task));
        try {
            work();
        } catch (...) {
            progress_.onNext(UpdateState::didFail(task));
            return std::current_exception();
        }
        progress_.onNext(UpdateState::didComplete(task));
        return nullptr;
    }

private:
    const rx::ReplaySubject<UpdateState>& progress_;
};

// Whether `failure` is the data's fault: data that cannot be read, is malformed or breaks a rule
// of the store, rather than a store that cannot be written.
bool isFaultOfTheData(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const DataSourceError&) {
        return true;
    } catch (const StoreError& error) {
        return error.isConstraintViolation();
    } catch (...) {
        return false;
    }
}

// How many times a source that changes while it is read is read again before the update gives up
// on it until the next one.
constexpr int readsOfAChangingSource = 3;

// The documents of `source` as they were at one moment, and `fingerprint`, taken before, made the
// stamps they were read under. Documents are read one after another, so a source changed meanwhile
// (its folder swapped for another version) would give a mix of two versions: it is read again.
Incoming::Texts readWhole(const DataSource& source, Incoming::Fingerprint& fingerprint)
{
    for (int read = 1;; ++read) {
        auto texts = Incoming::fetch(source);
        auto after = Incoming::fingerprint(source);
        if (after.text == fingerprint.text)
            return texts;
        fingerprint = std::move(after);
        if (read == readsOfAChangingSource)
            throw DataSourceError("the data source changed while it was read, " + std::to_string(read) + " times",
                                  DataSourceError::Kind::unavailable);
    }
}

// The source's data when it differs from the import whose digest is `imported`; nullopt, as for
// a conditional request, when it does not. A source whose documents kept the stamps they had when
// last read is told unchanged without reading it.
std::optional<Incoming> changedSince(Context& context, const DataSource& source,
                                     const std::optional<std::string>& imported)
{
    const auto now = context.clock->now();
    auto fingerprint = Incoming::fingerprint(source);
    const auto stampedAs = fingerprint.text;
    const auto known = context.store->read([&](Database& db) { return fingerprintedDigest(db, fingerprint.text); });
    if (imported && known == imported)
        return std::nullopt;
    const auto texts = readWhole(source, fingerprint);
    if ((fingerprint.text != stampedAs || known != texts.digest) && fingerprint.isSettledAt(now)) {
        try {
            context.store->write([&](Database& db) { rememberFingerprint(db, fingerprint.text, texts.digest); });
        } catch (const StoreError& error) {
            // Only a later skip is lost: the source is read again next time.
            report(std::string("the data source's fingerprint was not kept: ") + error.what());
        }
    }
    if (texts.digest == imported)
        return std::nullopt;
    return Incoming::parse(texts);
}

} // namespace

UpdateService::UpdateService(std::shared_ptr<Context> context, std::shared_ptr<AuthenticationService> authentication)
    : context_(std::move(context)), authentication_(std::move(authentication))
{
}

bool UpdateService::isFirstUpdate() const
{
    return !context_->store->meta("firstUpdateDone");
}

rx::Observable<domain::UpdateState> UpdateService::update(const domain::UpdateDetails& details)
{
    std::weak_ptr<UpdateService> weak = shared_from_this();
    return rx::Observable<UpdateState>::deferred([weak, details] {
        const auto self = weak.lock();
        if (!self)
            return rx::Observable<UpdateState>::error(std::make_exception_ptr(domain::UpdateError::cancelled()));
        std::lock_guard lock(self->mutex_);
        // One update at a time: a request while one runs follows that one.
        if (self->running_)
            return self->running_->asObservable();
        auto progress = rx::ReplaySubject<UpdateState>::createUnbounded();
        self->running_ = progress;
        // The update goes on when its subscribers leave, so its disposable is dropped on purpose.
        (void)self->context_->work->schedule([self, details, progress] {
            const auto failure = self->run(details, progress);
            {
                std::lock_guard lock(self->mutex_);
                self->running_.reset();
            }
            if (failure)
                progress.onError(failure);
            else
                progress.onCompleted();
        });
        return progress.asObservable();
    });
}

std::exception_ptr UpdateService::run(const domain::UpdateDetails& details, const rx::ReplaySubject<UpdateState>& progress)
{
    auto& context = *context_;
    Steps steps(progress);
    std::optional<Incoming> incoming;
    bool storedData = false;
    // While the source fails to import, data retrieved from it before and kept as pending stays
    // for the next periodic update.
    bool keepPending = false;
    // Whether `task` failed to import the data. As a cached response would, the last import stands
    // in for data that cannot be read or stored, whatever is wrong with it; before the first import
    // nothing does, and the update fails, as it does when the store fails.
    auto importFailed = [&](UpdateTask task, const std::exception_ptr& failure) {
        if (!failure)
            return false;
        if (!isFaultOfTheData(failure) || !context.store->read([](Database& db) { return importedDigest(db); })) {
            report("data update failed: " + describe(failure));
            throw domain::UpdateError::failed(task);
        }
        report(describe(failure) + "; the data imported last stands");
        return true;
    };
    auto prime = [&](auto read) {
        importFailed(UpdateTask::primeIncoming, steps.attempt(UpdateTask::primeIncoming, [&] { incoming = read(); }));
    };
    // Brings back what a removal set aside, so that an import skipped or refused never leaves the
    // store short.
    auto restoreRemovedOffers = [&] {
        storedData = context.store->write([](Database& db) { return catalogue::restoreRemovedOffers(db); });
    };
    // Stores `incoming` unless the store holds that import already. An import refused part-way is
    // rolled back whole.
    auto persist = [&] {
        const auto failure = steps.attempt(UpdateTask::persistIncoming, [&] {
            storedData = context.store->write([&](Database& db) {
                Transaction transaction(db);
                bool stored = false;
                if (incoming && incoming->digest != importedDigest(db)) {
                    persistIncoming(db, *incoming);
                    stored = true;
                } else {
                    stored = catalogue::restoreRemovedOffers(db);
                }
                if (!keepPending)
                    Incoming::clearPending(db);
                transaction.commit();
                return stored;
            });
        });
        if (importFailed(UpdateTask::persistIncoming, failure))
            steps.run(UpdateTask::persistIncoming, restoreRemovedOffers);
    };
    auto retrieve = [&](bool keepAsPending) {
        std::optional<Incoming> latest;
        const auto failure = steps.attempt(UpdateTask::requestLatest, [&] {
            const auto imported = context.store->read([](Database& db) { return importedDigest(db); });
            latest = changedSince(context, DataSource(context.configuration.dataSource), imported);
            if (keepAsPending && latest)
                context.store->write([&](Database& db) {
                    Transaction transaction(db);
                    latest->savePending(db);
                    transaction.commit();
                });
        });
        if (importFailed(UpdateTask::requestLatest, failure))
            keepPending = true;
        else if (!keepAsPending)
            incoming = std::move(latest);
    };
    // The member's own data, after the reference data: a record that cannot be read keeps what is
    // stored of it and holds nothing else back.
    auto refreshMember = [&] {
        if (!details.includeUserData())
            return;
        const auto failure = steps.attempt(UpdateTask::requestLatest, [&] {
            const auto username = authentication_->memberToRefresh();
            if (!username)
                return;
            const auto members = DataSource(context.configuration.dataSource).document("members");
            const auto member = memberdata::findMember(members, *username);
            if (!member)
                return;
            authentication_->refreshPending(member->json());
            const auto leftOut = context.store->write([&](Database& db) -> std::exception_ptr {
                if (const auto signedIn = memberdata::signedIn(db); signedIn && signedIn->username == *username)
                    return memberdata::refreshMember(db, *member);
                return nullptr;
            });
            context.changed(StoreTopic::member);
            context.changed(StoreTopic::allocation);
            context.changed(StoreTopic::visits);
            if (leftOut)
                std::rethrow_exception(leftOut);
        });
        if (failure)
            report("the member's data was not refreshed: " + describe(failure));
    };
    auto benefits = [&] {
        steps.run(UpdateTask::computeBenefits, [&] {
            const bool computed = context.store->write([](Database& db) {
                Transaction transaction(db);
                const bool due = benefitsDue(db);
                if (due)
                    computeBenefits(db);
                if (!Store::meta(db, "firstUpdateDone"))
                    Store::setMeta(db, "firstUpdateDone", "1");
                transaction.commit();
                return due;
            });
            if (computed || storedData)
                context.changed(StoreTopic::referenceData);
        });
    };

    try {
        switch (details.mode()) {
        case UpdateMode::persistBundledThenRetrieve:
            prime([&] { return Incoming::read(DataSource(context.configuration.bundledData)); });
            persist();
            benefits();
            retrieve(true);
            break;
        case UpdateMode::persistPendingThenRetrieve:
            prime([&] { return context.store->write([](Database& db) { return Incoming::loadPending(db); }); });
            persist();
            benefits();
            retrieve(true);
            break;
        case UpdateMode::retrieveLatestThenPersist:
            retrieve(false);
            persist();
            benefits();
            break;
        }
        refreshMember();
        steps.run(UpdateTask::registerOfferCodes, [&] {
            context.store->write([](Database& db) { memberdata::markOfferCodesSynced(db); });
            context.changed(StoreTopic::offerCodes);
        });
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

void UpdateService::firstSignOutStep()
{
    try {
        context_->store->write([](Database& db) {
            memberdata::removeOfferCodes(db);
            memberdata::removeTokens(db);
        });
    } catch (const std::exception&) {
        // Cannot fail: the sign-out's last step removes the same data again.
    }
    context_->changed(StoreTopic::offerCodes);
    context_->changed(StoreTopic::offerTokens);
}

void UpdateService::secondSignOutStep()
{
    try {
        context_->store->write([](Database& db) {
            memberdata::removeAllocation(db);
            Incoming::clearPending(db);
        });
    } catch (const std::exception&) {
        // As above: logout() removes the member's data whatever happened here.
    }
    context_->changed(StoreTopic::allocation);
}

} // namespace external
