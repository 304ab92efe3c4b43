/*
 * Shares one subscription to the source among many subscribers, in one of two forms chosen by
 * share's scope. ShareWhileConnected keeps a Connection that is both the source's observer and the
 * subscriber list with its own replay buffer; once it stops it is dropped, so a later subscriber
 * opens a new one. ShareForever keeps one subject for its whole life, counts subscribers and
 * connects the source through a Forwarder when the count goes from zero to one, using a connection
 * id so stale releases and ends are ignored.
 */
#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "Rx/Observable.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Subjects/ReplaySubject.h"

namespace rx::detail {

// One connection to the source, shared by the current subscribers; it replays its last
// `replay` elements to each new subscriber. It ends (and is forgotten, so that the next
// subscriber starts afresh) when the last subscriber leaves or the source ends.
template <class T>
class ShareWhileConnected final : public std::enable_shared_from_this<ShareWhileConnected<T>> {
public:
    ShareWhileConnected(Observable<T> source, std::size_t replay) : source_(std::move(source)), replay_(replay) {}

    Disposable subscribe(const ObserverPtr<T>& observer) {
        std::shared_ptr<Connection> connection;
        bool first;
        std::uint64_t key;
        {
            std::lock_guard lock(m_);
            if (!connection_) connection_ = std::make_shared<Connection>(this->shared_from_this());
            connection = connection_;
            // Replay and joining happen under the lock that onNext takes to buffer, so each
            // element reaches the new observer exactly once, from the buffer or live.
            for (const auto& value : connection->buffer) observer->onNext(value);
            key = connection->add(observer);
            // Only the subscriber that brings an unconnected Connection to one observer subscribes
            // to the source, and does so outside the lock.
            first = connection->count() == 1 && !connection->connected;
            if (first) connection->connected = true;
        }
        if (first) connection->subscription.set(source_.subscribeSink(connection));
        // The Disposable removes only this observer by key, and holds the connection it joined, so
        // a late dispose never touches a newer connection.
        return Disposable::create([self = this->shared_from_this(), connection, key] { self->remove(connection, key); });
    }

private:
    struct Connection final : ObserverBase<T> {
        explicit Connection(std::shared_ptr<ShareWhileConnected> parent) : parent(std::move(parent)) {}

        std::uint64_t add(const ObserverPtr<T>& observer) {
            // The list is copied on every change so onNext and stop can iterate a snapshot outside
            // the lock while subscribers come and go.
            auto next = std::make_shared<std::vector<std::pair<std::uint64_t, ObserverPtr<T>>>>(*observers);
            next->emplace_back(nextKey, observer);
            observers = std::move(next);
            return nextKey++;
        }
        bool remove(std::uint64_t key) {
            auto next = std::make_shared<std::vector<std::pair<std::uint64_t, ObserverPtr<T>>>>(*observers);
            std::erase_if(*next, [key](const auto& entry) { return entry.first == key; });
            // Reports whether the key was present, so disposing the same subscription twice does
            // nothing the second time.
            bool removed = next->size() != observers->size();
            observers = std::move(next);
            return removed;
        }
        std::size_t count() const { return observers->size(); }

        void onNext(const T& value) override {
            std::shared_ptr<const std::vector<std::pair<std::uint64_t, ObserverPtr<T>>>> current;
            {
                std::lock_guard lock(parent->m_);
                if (stopped) return;
                if (parent->replay_ > 0) {
                    // The buffer keeps at most replay_ elements, dropping the oldest; with replay
                    // 2, after 1, 2, 3 it holds 2, 3, and with replay 0 nothing is kept.
                    if (buffer.size() == parent->replay_) buffer.pop_front();
                    buffer.push_back(value);
                }
                current = observers;
            }
            for (const auto& entry : *current) entry.second->onNext(value);
        }
        void onError(std::exception_ptr error) override {
            auto current = stop();
            if (current) {
                for (const auto& entry : *current) entry.second->onError(error);
            }
        }
        void onCompleted() override {
            auto current = stop();
            if (current) {
                for (const auto& entry : *current) entry.second->onCompleted();
            }
        }
        std::shared_ptr<const std::vector<std::pair<std::uint64_t, ObserverPtr<T>>>> stop() {
            std::shared_ptr<const std::vector<std::pair<std::uint64_t, ObserverPtr<T>>>> current;
            {
                std::lock_guard lock(parent->m_);
                // Only the first end is passed on; connection_ is cleared only if it is still this
                // connection, so a newer one stays in place.
                if (stopped) return nullptr;
                stopped = true;
                current = observers;
                observers = std::make_shared<std::vector<std::pair<std::uint64_t, ObserverPtr<T>>>>();
                if (parent->connection_.get() == this) parent->connection_.reset();
            }
            // The source subscription is disposed outside the lock, and only afterwards do the
            // callers tell the saved observers.
            subscription.dispose();
            return current;
        }

        std::shared_ptr<ShareWhileConnected> parent;
        std::shared_ptr<const std::vector<std::pair<std::uint64_t, ObserverPtr<T>>>> observers =
            std::make_shared<std::vector<std::pair<std::uint64_t, ObserverPtr<T>>>>();
        std::uint64_t nextKey = 0;
        std::deque<T> buffer;
        bool connected = false;
        bool stopped = false;
        SubscriptionSlot subscription;
    };

    void remove(const std::shared_ptr<Connection>& connection, std::uint64_t key) {
        bool disconnect = false;
        {
            std::lock_guard lock(m_);
            // Only removing the last observer disconnects; stopped is set so events still arriving
            // from the source are ignored.
            if (!connection->remove(key) || connection->count() > 0) return;
            connection->stopped = true;
            if (connection_ == connection) connection_.reset();
            disconnect = true;
        }
        // The connection holds its parent; letting the subscription go breaks that cycle.
        if (disconnect) connection->subscription.dispose();
    }

    Observable<T> source_;
    std::size_t replay_;
    std::recursive_mutex m_;
    std::shared_ptr<Connection> connection_;
};

// One subject for the life of the shared stream: the source is connected while there are
// subscribers, and after it ends later subscribers get the subject's replay and end.
template <class T>
class ShareForever final : public std::enable_shared_from_this<ShareForever<T>> {
public:
    // replay 0 uses a PublishSubject, any other value a ReplaySubject of that size; each is kept
    // only as its observer and observable sides.
    ShareForever(Observable<T> source, std::size_t replay) : source_(std::move(source)) {
        if (replay == 0) {
            PublishSubject<T> subject;
            subjectObserver_ = subject.asObserver();
            subjectObservable_ = subject.asObservable();
        } else {
            auto subject = ReplaySubject<T>::create(replay);
            subjectObserver_ = subject.asObserver();
            subjectObservable_ = subject.asObservable();
        }
    }

    Disposable subscribe(const ObserverPtr<T>& observer) {
        // The subscriber joins the subject before the source may be connected, so it sees elements
        // from the first one on.
        Disposable subscription = subjectObservable_->subscribeSink(observer);
        std::uint64_t id;
        bool connect;
        {
            std::lock_guard lock(m_);
            id = connectionId_;
            connect = ++count_ == 1;
        }
        if (connect) {
            auto forwarder = std::make_shared<Forwarder>(this->shared_from_this(), id);
            Disposable connection = source_.subscribeSink(forwarder);
            std::lock_guard lock(m_);
            // If the source ended during subscribeSink, the id has already moved on, and the fresh
            // connection is disposed instead of stored.
            if (connectionId_ == id) {
                connection_ = connection;
            } else {
                connection.dispose();
            }
        }
        return Disposable::create([self = this->shared_from_this(), subscription, id] {
            subscription.dispose();
            self->release(id);
        });
    }

private:
    struct Forwarder final : ObserverBase<T> {
        Forwarder(std::shared_ptr<ShareForever> parent, std::uint64_t id) : parent(std::move(parent)), id(id) {}
        void onNext(const T& value) override { parent->subjectObserver_->onNext(value); }
        void onError(std::exception_ptr error) override {
            // disconnect zeroes the count and moves the id on before the subject ends, so the next
            // subscriber connects the source afresh.
            parent->disconnect(id);
            parent->subjectObserver_->onError(std::move(error));
        }
        void onCompleted() override {
            parent->disconnect(id);
            parent->subjectObserver_->onCompleted();
        }
        std::shared_ptr<ShareForever> parent;
        std::uint64_t id;
    };

    void release(std::uint64_t id) {
        Disposable connection;
        {
            std::lock_guard lock(m_);
            // Releases from an earlier connection are ignored; e.g. two subscribers with id 0: the
            // first release leaves count 1, the second moves the id to 1 and disposes the source.
            if (id != connectionId_ || --count_ > 0) return;
            ++connectionId_;
            connection = std::exchange(connection_, Disposable());
        }
        connection.dispose();
    }
    void disconnect(std::uint64_t id) {
        Disposable connection;
        {
            std::lock_guard lock(m_);
            if (id != connectionId_) return;
            count_ = 0;
            ++connectionId_;
            connection = std::exchange(connection_, Disposable());
        }
        connection.dispose();
    }

    Observable<T> source_;
    std::optional<AnyObserver<T>> subjectObserver_;
    std::optional<Observable<T>> subjectObservable_;
    std::mutex m_;
    std::size_t count_ = 0;
    std::uint64_t connectionId_ = 0;
    Disposable connection_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
Observable<T> Observable<T>::share(std::size_t replay, SubjectLifetimeScope scope) const {
    if (scope == SubjectLifetimeScope::whileConnected) {
        auto shared = std::make_shared<detail::ShareWhileConnected<T>>(*this, replay);
        return make([shared](const ObserverPtr<T>& observer) { return shared->subscribe(observer); });
    }
    auto shared = std::make_shared<detail::ShareForever<T>>(*this, replay);
    return make([shared](const ObserverPtr<T>& observer) { return shared->subscribe(observer); });
}

}  // namespace rx
