#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "Rx/Observable.h"

namespace rx::detail {

// The shared core of the subjects: observers, the end once it came, and the elements replayed
// to new subscribers (none, the current value, or the last n).
template <class T>
class SubjectState final : public ObserverBase<T>, public std::enable_shared_from_this<SubjectState<T>> {
public:
    // `bufferSize` elements replayed (nullopt: all); `replayAfterEnd`: whether a subscriber
    // arriving after the end still gets them.
    SubjectState(std::optional<std::size_t> bufferSize, bool replayAfterEnd)
        : bufferSize_(bufferSize), replayAfterEnd_(replayAfterEnd) {}

    void seed(const T& value) { buffer_.push_back(value); }

    void onNext(const T& value) override {
        std::shared_ptr<const Observers> current;
        {
            std::lock_guard lock(m_);
            if (end_) return;
            if (!bufferSize_ || *bufferSize_ > 0) {
                if (bufferSize_ && buffer_.size() == *bufferSize_) buffer_.pop_front();
                buffer_.push_back(value);
            }
            current = observers_;
        }
        for (const auto& entry : *current) entry.second->onNext(value);
    }
    void onError(std::exception_ptr error) override { stop(Event<T>::error(std::move(error))); }
    void onCompleted() override { stop(Event<T>::completed()); }

    Disposable subscribe(const ObserverPtr<T>& observer) {
        std::unique_lock lock(m_);
        if (end_) {
            if (replayAfterEnd_) {
                for (const auto& value : buffer_) observer->onNext(value);
            }
            auto end = *end_;
            lock.unlock();
            if (end.isError()) {
                observer->onError(end.error());
            } else {
                observer->onCompleted();
            }
            return Disposable();
        }
        // Replayed under the lock, so that no newer element overtakes the replay.
        for (const auto& value : buffer_) observer->onNext(value);
        auto next = std::make_shared<Observers>(*observers_);
        auto key = nextKey_++;
        next->emplace_back(key, observer);
        observers_ = std::move(next);
        return Disposable::create([weak = this->weak_from_this(), key] {
            if (auto self = weak.lock()) self->remove(key);
        });
    }

    Observable<T> asObservable() {
        return Observable<T>::make(
            [self = this->shared_from_this()](const ObserverPtr<T>& observer) { return self->subscribe(observer); });
    }

    bool hasObservers() const {
        std::lock_guard lock(m_);
        return !observers_->empty();
    }

    // The newest element: the current value of a behaviour subject. Throws the error the
    // subject ended with, if any.
    T latest() const {
        std::lock_guard lock(m_);
        if (end_ && end_->isError()) std::rethrow_exception(end_->error());
        return buffer_.back();
    }

private:
    using Observers = std::vector<std::pair<std::uint64_t, ObserverPtr<T>>>;

    void stop(Event<T> event) {
        std::shared_ptr<const Observers> current;
        {
            std::lock_guard lock(m_);
            if (end_) return;
            end_ = event;
            current = observers_;
            observers_ = std::make_shared<Observers>();
        }
        for (const auto& entry : *current) {
            if (event.isError()) {
                entry.second->onError(event.error());
            } else {
                entry.second->onCompleted();
            }
        }
    }
    void remove(std::uint64_t key) {
        std::lock_guard lock(m_);
        auto next = std::make_shared<Observers>(*observers_);
        std::erase_if(*next, [key](const auto& entry) { return entry.first == key; });
        observers_ = std::move(next);
    }

    mutable std::recursive_mutex m_;
    std::optional<std::size_t> bufferSize_;
    bool replayAfterEnd_;
    std::deque<T> buffer_;
    std::optional<Event<T>> end_;
    std::shared_ptr<const Observers> observers_ = std::make_shared<Observers>();
    std::uint64_t nextKey_ = 0;
};

}  // namespace rx::detail

namespace rx::detail {

// The observer and observable sides that every subject handle offers; copies share the state.
template <class T>
class SubjectHandle {
public:
    void onNext(const T& value) const { state_->onNext(value); }
    void onError(std::exception_ptr error) const { state_->onError(std::move(error)); }
    void onCompleted() const { state_->onCompleted(); }
    void on(const Event<T>& event) const { asObserver().on(event); }

    Observable<T> asObservable() const { return state_->asObservable(); }
    AnyObserver<T> asObserver() const { return AnyObserver<T>(state_); }
    bool hasObservers() const { return state_->hasObservers(); }

protected:
    SubjectHandle(std::optional<std::size_t> bufferSize, bool replayAfterEnd)
        : state_(std::make_shared<SubjectState<T>>(bufferSize, replayAfterEnd)) {}

    std::shared_ptr<SubjectState<T>> state_;
};

}  // namespace rx::detail
