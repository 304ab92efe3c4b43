/*
 * Implements the disposable handles: a one-shot callback, single-assignment and serial holders
 * built on detail::SlotDisposable, a keyed composite, and the DisposeBag. Each public wrapper
 * holds a shared_ptr to its State, so copies act on one state, and converting to Disposable hands
 * out that same State. Every dispose path takes what it must cancel out from under its mutex and
 * calls dispose only after releasing the lock, so a disposal that calls back into the same
 * container does not deadlock on the non-recursive mutex.
 */
#include <atomic>
#include <map>
#include <utility>
#include <mutex>
#include <stdexcept>

#include "Rx/Disposables/CompositeDisposable.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Disposables/SerialDisposable.h"
#include "Rx/Disposables/SingleAssignmentDisposable.h"
#include "Rx/Disposables/SubscriptionSlot.h"

namespace rx {

namespace {

// Runs its callback on the first dispose only: OnceFunction::take hands the function out once, so
// repeated or racing dispose calls get an empty function and skip it.
class AnonymousDisposable final : public DisposableBase {
public:
    explicit AnonymousDisposable(std::function<void()> action) : action_(std::move(action)) {}
    void dispose() override {
        if (auto action = action_.take()) action();
    }
    // True as soon as take has run at the start of dispose, even while the callback is still
    // running.
    bool isDisposed() const override { return action_.taken(); }

private:
    detail::OnceFunction action_;
};

}  // namespace

Disposable Disposable::create(std::function<void()> onDispose) {
    return Disposable(std::make_shared<AnonymousDisposable>(std::move(onDispose)));
}

// The bag keeps a copy of the handle that shares the same DisposableBase, so the bag's disposal
// cancels this subscription.
void Disposable::disposed(DisposeBag& bag) const { bag.insert(*this); }

// SingleAssignmentDisposable

struct SingleAssignmentDisposable::State final : detail::SlotDisposable {
    std::atomic<bool> assigned{false};
};

SingleAssignmentDisposable::SingleAssignmentDisposable() : state_(std::make_shared<State>()) {}

void SingleAssignmentDisposable::setDisposable(Disposable d) const {
    // exchange checks and marks in one atomic step, so of two racing calls only one gets past; the
    // flag stays set for the one that throws.
    if (state_->assigned.exchange(true)) throw std::logic_error("SingleAssignmentDisposable: disposable already set");
    // If the holder was disposed before, the slot cancels d at once instead of keeping it.
    state_->slot.set(std::move(d));
}

void SingleAssignmentDisposable::dispose() const { state_->dispose(); }
bool SingleAssignmentDisposable::isDisposed() const { return state_->isDisposed(); }
SingleAssignmentDisposable::operator Disposable() const { return Disposable(state_); }

// SerialDisposable

struct SerialDisposable::State final : detail::SlotDisposable {};

SerialDisposable::SerialDisposable() : state_(std::make_shared<State>()) {}

// The previous subscription is cancelled after the lock is released; e.g. setting A then B cancels
// A as B is stored.
void SerialDisposable::setDisposable(Disposable d) const { state_->slot.replace(std::move(d)); }
void SerialDisposable::dispose() const { state_->dispose(); }
bool SerialDisposable::isDisposed() const { return state_->isDisposed(); }
SerialDisposable::operator Disposable() const { return Disposable(state_); }

// CompositeDisposable

struct CompositeDisposable::State final : DisposableBase {
    mutable std::mutex m;
    bool disposed = false;
    // Keys start at 0 and are never reused, so a stale key cannot remove a later entry; e.g. three
    // inserts get 0, 1, 2, and after removing 1 the group holds 0 and 2.
    Key nextKey = 0;
    std::map<Key, Disposable> items;

    // Items are swapped out under the lock and disposed after it, in key order, which is insertion
    // order.
    void dispose() override {
        std::map<Key, Disposable> items_;
        {
            std::lock_guard lock(m);
            if (disposed) return;
            disposed = true;
            items_.swap(items);
        }
        for (auto& [key, d] : items_) d.dispose();
    }
    bool isDisposed() const override {
        std::lock_guard lock(m);
        return disposed;
    }
};

CompositeDisposable::CompositeDisposable() : state_(std::make_shared<State>()) {}

CompositeDisposable::CompositeDisposable(std::initializer_list<Disposable> disposables)
    : CompositeDisposable() {
    // The keys of the list's entries (0, 1, … in list order) are not handed back here.
    for (const auto& d : disposables) (void)insert(d);
}

std::optional<CompositeDisposable::Key> CompositeDisposable::insert(Disposable d) const {
    {
        std::lock_guard lock(state_->m);
        if (!state_->disposed) {
            Key key = state_->nextKey++;
            state_->items.emplace(key, std::move(d));
            return key;
        }
    }
    // The group is already disposed, so the subscription is cancelled outside the lock instead of
    // being kept.
    d.dispose();
    return std::nullopt;
}

void CompositeDisposable::remove(Key key) const {
    Disposable d;
    {
        std::lock_guard lock(state_->m);
        auto it = state_->items.find(key);
        // An unknown key, one already removed, or one cleared by dispose is ignored.
        if (it == state_->items.end()) return;
        d = std::move(it->second);
        state_->items.erase(it);
    }
    d.dispose();
}

std::size_t CompositeDisposable::count() const {
    std::lock_guard lock(state_->m);
    // After dispose this is 0, since dispose empties the map.
    return state_->items.size();
}

void CompositeDisposable::dispose() const { state_->dispose(); }
bool CompositeDisposable::isDisposed() const { return state_->isDisposed(); }
CompositeDisposable::operator Disposable() const { return Disposable(state_); }

// DisposeBag

DisposeBag::DisposeBag(DisposeBag&& other) noexcept {
    // Takes over other's subscriptions and leaves it empty, so other's destructor disposes
    // nothing.
    std::lock_guard lock(other.m_);
    items_.swap(other.items_);
}

DisposeBag& DisposeBag::operator=(DisposeBag&& other) noexcept {
    if (this == &other) return *this;
    // The two bags are locked one at a time, never together, so two bags assigned to each other
    // from two threads cannot deadlock on lock order.
    std::vector<Disposable> incoming;
    {
        std::lock_guard lock(other.m_);
        incoming.swap(other.items_);
    }
    std::vector<Disposable> old;
    {
        std::lock_guard lock(m_);
        old.swap(items_);
        items_ = std::move(incoming);
    }
    // The bag's previous subscriptions are disposed only after both locks are released.
    for (auto& d : old) d.dispose();
    return *this;
}

DisposeBag::~DisposeBag() { disposeAll(); }

void DisposeBag::insert(Disposable d) {
    std::lock_guard lock(m_);
    items_.push_back(std::move(d));
}

// Empties the bag under the lock and disposes outside it, in insertion order; a subscription
// inserted while this runs stays in the bag.
void DisposeBag::disposeAll() {
    std::vector<Disposable> items;
    {
        std::lock_guard lock(m_);
        items.swap(items_);
    }
    for (auto& d : items) d.dispose();
}

}  // namespace rx
