/*
 * Time-shifts a stream: each element and the completion are queued with the time they arrived, and
 * one timer at a time passes them on in order, each `dueTime` after its arrival. The flags
 * `active_` and `running_` track whether a drain is scheduled and whether one is forwarding
 * outside the lock; an error arriving during forwarding is kept in `error_` and sent by that drain
 * afterwards.
 */
#pragma once

#include <deque>
#include <mutex>

#include "Rx/Disposables/SerialDisposable.h"
#include "Rx/Observable.h"

namespace rx::detail {

// Shifts elements and completion by `dueTime`; an error is passed on at once and drops what
// is still waiting.
template <class T>
class DelaySink final : public ForwardSink<T, T>, public std::enable_shared_from_this<DelaySink<T>> {
public:
    DelaySink(ObserverPtr<T> observer, TimeInterval dueTime, SchedulerPtr scheduler)
        : ForwardSink<T, T>(std::move(observer)), dueTime_(dueTime), scheduler_(std::move(scheduler)) {}

    void onNext(const T& value) override { enqueue(Event<T>::next(value)); }
    void onCompleted() override {
        // Upstream is released at once; the completion still waits its turn in the queue.
        this->upstream.dispose();
        enqueue(Event<T>::completed());
    }
    void onError(std::exception_ptr error) override {
        this->upstream.dispose();
        {
            std::lock_guard lock(m_);
            // Waiting events are dropped, so nothing queued follows the error.
            queue_.clear();
            if (running_) {
                // The drain in progress passes it on when it returns.
                error_ = std::move(error);
                return;
            }
        }
        this->forwardError(std::move(error));
    }

private:
    struct Item {
        TimeInterval time;
        Event<T> event;
    };

    void enqueue(Event<T> event) {
        {
            std::lock_guard lock(m_);
            queue_.push_back(Item{scheduler_->now(), std::move(event)});
            // A drain is already scheduled and will reach this item; only the first item of an
            // idle queue starts a timer.
            if (active_) return;
            active_ = true;
        }
        scheduleDrain(dueTime_);
    }
    void scheduleDrain(TimeInterval after) {
        timer_.setDisposable(scheduler_->scheduleRelative(after, [weak = std::weak_ptr(this->shared_from_this())] {
            if (auto self = weak.lock()) self->drain();
        }));
    }
    // Passes on one waiting event, then schedules the next for its own due time.
    void drain() {
        std::optional<Event<T>> event;
        {
            std::lock_guard lock(m_);
            if (queue_.empty()) {
                active_ = false;
                return;
            }
            event.emplace(std::move(queue_.front().event));
            queue_.pop_front();
            // Marks the forward below as in progress so a concurrent error waits for it.
            running_ = true;
        }
        switch (event->kind()) {
            case Event<T>::Kind::next: this->forwardNext(*event->element()); break;
            case Event<T>::Kind::completed: this->forwardCompleted(); break;
            case Event<T>::Kind::error: break;
        }
        std::optional<TimeInterval> next;
        std::exception_ptr error;
        {
            std::lock_guard lock(m_);
            running_ = false;
            error = std::exchange(error_, nullptr);
            if (!error) {
                if (queue_.empty()) {
                    active_ = false;
                } else {
                    // Waits only what is left of the next item's delay: enqueued at 10 with a
                    // dueTime of 2 and now at 11, the next drain runs after 1; items already
                    // overdue get 0.
                    next = std::max(0.0, dueTime_ - (scheduler_->now() - queue_.front().time));
                }
            }
        }
        if (error) {
            this->forwardError(std::move(error));
        } else if (next) {
            scheduleDrain(*next);
        }
    }
    // Cancels both the source and any pending drain.
    void disposeUpstream() override {
        this->upstream.dispose();
        timer_.dispose();
    }

    TimeInterval dueTime_;
    SchedulerPtr scheduler_;
    std::mutex m_;
    std::deque<Item> queue_;
    bool active_ = false;
    bool running_ = false;
    std::exception_ptr error_;
    SerialDisposable timer_;
};

}  // namespace rx::detail

namespace rx {

template <class T>
Observable<T> Observable<T>::delay(TimeInterval dueTime, SchedulerPtr scheduler) const {
    return make([source = *this, dueTime, scheduler](const ObserverPtr<T>& observer) {
        return detail::run(std::make_shared<detail::DelaySink<T>>(observer, dueTime, scheduler), source);
    });
}

// Subscribes to the source only after `dueTime`.
template <class T>
Observable<T> Observable<T>::delaySubscription(TimeInterval dueTime, SchedulerPtr scheduler) const {
    return make([source = *this, dueTime, scheduler](const ObserverPtr<T>& observer) {
        SerialDisposable subscription;
        // The timer first occupies `subscription`; when it fires, the source's subscription
        // replaces it there.
        subscription.setDisposable(scheduler->scheduleRelative(dueTime, [source, observer, subscription] {
            subscription.setDisposable(source.subscribeSink(observer));
        }));
        return Disposable(subscription);
    });
}

}  // namespace rx
