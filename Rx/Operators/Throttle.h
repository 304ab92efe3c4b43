/*
 * Rate-limits a source against the scheduler's clock. Each element either goes out at once, when a
 * full `dueTime` has passed since the last one sent, or, with `latest`, is held as the single
 * unsent element while one timer waits out the rest of the window; the timer's callback sends
 * whatever is held then.
 */
#pragma once

#include <mutex>

#include "Rx/Disposables/SerialDisposable.h"
#include "Rx/Observable.h"

namespace rx::detail {

// Passes on the first element at once and then at most one element per `dueTime`; with `latest`,
// the newest element held back is passed on when the window closes.
template <class T>
class ThrottleSink final : public ForwardSink<T, T>, public std::enable_shared_from_this<ThrottleSink<T>> {
public:
    ThrottleSink(ObserverPtr<T> observer, TimeInterval dueTime, SchedulerPtr scheduler, bool latest)
        : ForwardSink<T, T>(std::move(observer)), dueTime_(dueTime), scheduler_(std::move(scheduler)), latest_(latest) {}

    void onNext(const T& value) override {
        std::lock_guard lock(m_);
        TimeInterval now = scheduler_->now();
        // Time left in the window: with dueTime 1, last send at 10 and now 10.4 the wait is 0.6;
        // at 11.5 it clamps to 0 and the element goes out at once.
        TimeInterval wait = lastSent_ ? std::max(0.0, dueTime_ - (now - *lastSent_)) : 0.0;
        if (wait == 0.0) {
            timer_.setDisposable(Disposable());
            sendNow(value);
            return;
        }
        if (!latest_) return;
        bool inFlight = unsent_.has_value();
        unsent_ = value;
        // A timer is already pending for an earlier held element, so only the held value is
        // replaced.
        if (inFlight) return;
        timer_.setDisposable(scheduler_->scheduleRelative(wait, [weak = std::weak_ptr(this->shared_from_this())] {
            if (auto self = weak.lock()) self->propagate();
        }));
    }
    void onError(std::exception_ptr error) override {
        std::lock_guard lock(m_);
        unsent_.reset();
        this->forwardError(std::move(error));
    }
    void onCompleted() override {
        std::lock_guard lock(m_);
        // A held element is still due, so completion waits for the timer to send it first.
        if (unsent_) {
            completed_ = true;
        } else {
            this->forwardCompleted();
        }
    }

private:
    void sendNow(const T& value) {
        unsent_.reset();
        this->forwardNext(value);
        lastSent_ = scheduler_->now();
    }
    void propagate() {
        std::lock_guard lock(m_);
        if (unsent_) {
            // Moved out first because sendNow resets unsent_ before forwarding, which would
            // destroy a value passed by reference.
            T value = std::move(*unsent_);
            sendNow(value);
        }
        if (completed_) this->forwardCompleted();
    }
    void disposeUpstream() override {
        this->upstream.dispose();
        timer_.dispose();
    }

    TimeInterval dueTime_;
    SchedulerPtr scheduler_;
    bool latest_;
    std::recursive_mutex m_;
    std::optional<TimeInterval> lastSent_;
    std::optional<T> unsent_;
    bool completed_ = false;
    SerialDisposable timer_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
Observable<T> Observable<T>::throttle(TimeInterval dueTime, SchedulerPtr scheduler, bool latest) const {
    return make([source = *this, dueTime, scheduler, latest](const ObserverPtr<T>& observer) {
        return detail::run(std::make_shared<detail::ThrottleSink<T>>(observer, dueTime, scheduler, latest), source);
    });
}

}  // namespace rx
