/*
 * Lets an element through only when `dueTime` passes without a newer one. Each element restarts a
 * timer on the scheduler and stamps itself with a new id; a timer that fires for an id that is no
 * longer current does nothing.
 */
#pragma once

#include <mutex>

#include "Rx/Disposables/SerialDisposable.h"
#include "Rx/Observable.h"

namespace rx::detail {

// Passes on an element only after `dueTime` without a newer one; completion passes on the
// element still waiting first.
template <class T>
class DebounceSink final : public ForwardSink<T, T>, public std::enable_shared_from_this<DebounceSink<T>> {
public:
    DebounceSink(ObserverPtr<T> observer, TimeInterval dueTime, SchedulerPtr scheduler)
        : ForwardSink<T, T>(std::move(observer)), dueTime_(dueTime), scheduler_(std::move(scheduler)) {}

    void onNext(const T& value) override {
        std::uint64_t id;
        {
            std::lock_guard lock(m_);
            // For elements at 0 and 0.5 with a dueTime of 1: the first gets id 1, the second id 2;
            // the timer at 1 sees id 2 and drops out, and the one at 1.5 passes on the second.
            id = ++id_;
            value_ = value;
        }
        timer_.setDisposable(scheduler_->scheduleRelative(
            dueTime_, [weak = std::weak_ptr(this->shared_from_this()), id] {
                if (auto self = weak.lock()) self->propagate(id);
            }));
    }
    void onError(std::exception_ptr error) override {
        std::lock_guard lock(m_);
        // The waiting element is dropped; the error goes out at once.
        value_.reset();
        this->forwardError(std::move(error));
    }
    void onCompleted() override {
        std::lock_guard lock(m_);
        if (value_) {
            auto value = std::move(*value_);
            value_.reset();
            this->forwardNext(value);
        }
        this->forwardCompleted();
    }

private:
    void propagate(std::uint64_t id) {
        std::lock_guard lock(m_);
        if (!value_ || id != id_) return;
        auto value = std::move(*value_);
        value_.reset();
        this->forwardNext(value);
    }
    void disposeUpstream() override {
        this->upstream.dispose();
        timer_.dispose();
    }

    TimeInterval dueTime_;
    SchedulerPtr scheduler_;
    // Recursive, so a call back into the sink from the same thread while forwarding under the lock
    // does not deadlock.
    std::recursive_mutex m_;
    std::uint64_t id_ = 0;
    std::optional<T> value_;
    SerialDisposable timer_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
Observable<T> Observable<T>::debounce(TimeInterval dueTime, SchedulerPtr scheduler) const {
    return make([source = *this, dueTime, scheduler](const ObserverPtr<T>& observer) {
        return detail::run(std::make_shared<detail::DebounceSink<T>>(observer, dueTime, scheduler), source);
    });
}

}  // namespace rx
