/*
 * Watches a source for gaps and, once a gap exceeds `dueTime`, drops the source and continues with
 * a fallback stream; the one-argument form falls back to a stream that fails with the timeout
 * error. Each event bumps a generation counter under the lock, and every timer carries the
 * generation it was started for, so only the timer of the latest window can switch. After the
 * switch the fallback is observed through a child observer and source events are ignored.
 */
#pragma once

#include <mutex>

#include "Rx/Disposables/SerialDisposable.h"
#include "Rx/Errors.h"
#include "Rx/Internal/ChildObserver.h"
#include "Rx/Observable.h"

namespace rx::detail {

// Switches to `other` when no event arrives within `dueTime` of the subscription or of the
// previous element.
template <class T>
class TimeoutSink final : public Sink<T>, public ObserverBase<T>, public std::enable_shared_from_this<TimeoutSink<T>> {
public:
    TimeoutSink(ObserverPtr<T> observer, TimeInterval dueTime, Observable<T> other, SchedulerPtr scheduler)
        : Sink<T>(std::move(observer)), dueTime_(dueTime), other_(std::move(other)), scheduler_(std::move(scheduler)) {}

    void run(const Observable<T>& source) {
        // The first window opens before the source is subscribed and carries generation 0, which
        // matches until the first event.
        startTimer(0);
        subscription_.setDisposable(source.subscribeSink(this->shared_from_this()));
    }

    void onNext(const T& value) override {
        std::uint64_t id;
        {
            std::lock_guard lock(m_);
            if (switched_) return;
            id = ++id_;
            this->forwardNext(value);
        }
        // Started outside the lock; a timer from an older generation that fires meanwhile sees a
        // different id and does nothing.
        startTimer(id);
    }
    void onError(std::exception_ptr error) override {
        std::lock_guard lock(m_);
        if (switched_) return;
        // Bumping the generation makes any pending timer stale, so an ended source never switches.
        ++id_;
        this->forwardError(std::move(error));
    }
    void onCompleted() override {
        std::lock_guard lock(m_);
        if (switched_) return;
        ++id_;
        this->forwardCompleted();
    }

    void childNext(int, const T& value) { this->forwardNext(value); }
    void childError(int, std::exception_ptr error) { this->forwardError(std::move(error)); }
    void childCompleted(int) { this->forwardCompleted(); }

private:
    void startTimer(std::uint64_t id) {
        timer_.setDisposable(scheduler_->scheduleRelative(dueTime_, [weak = std::weak_ptr(this->shared_from_this()), id] {
            auto self = weak.lock();
            if (!self) return;
            {
                std::lock_guard lock(self->m_);
                if (self->switched_ || id != self->id_) return;
                self->switched_ = true;
            }
            // The fallback's subscription replaces the source's outside the lock, once switched_
            // already blocks late source events.
            self->subscription_.setDisposable(self->other_.subscribeSink(makeChild<T>(self, 0)));
        }));
    }
    void disposeUpstream() override {
        subscription_.dispose();
        timer_.dispose();
    }

    TimeInterval dueTime_;
    Observable<T> other_;
    SchedulerPtr scheduler_;
    std::recursive_mutex m_;
    std::uint64_t id_ = 0;
    bool switched_ = false;
    SerialDisposable subscription_;
    SerialDisposable timer_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
Observable<T> Observable<T>::timeout(TimeInterval dueTime, Observable<T> other, SchedulerPtr scheduler) const {
    return make([source = *this, dueTime, other = std::move(other), scheduler](const ObserverPtr<T>& observer) {
        auto sink = std::make_shared<detail::TimeoutSink<T>>(observer, dueTime, other, scheduler);
        sink->run(source);
        return Disposable(sink);
    });
}

// Fails with RxError::Code::timeout when no event arrives within `dueTime`.
template <class T>
Observable<T> Observable<T>::timeout(TimeInterval dueTime, SchedulerPtr scheduler) const {
    return timeout(dueTime, error(makeRxError(RxError::Code::timeout)), std::move(scheduler));
}

}  // namespace rx
