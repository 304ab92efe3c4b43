/*
 * Moves delivery onto a scheduler: observeOn queues each event and drains the queue one scheduled
 * step per event, while subscribeOn runs the subscription and its later disposal on the scheduler.
 * In observeOn the three handlers only enqueue, and running_ keeps at most one step pending, so
 * events stay in order and never overlap.
 */
#pragma once

#include <deque>
#include <mutex>

#include "Rx/Disposables/CompositeDisposable.h"
#include "Rx/Disposables/SingleAssignmentDisposable.h"
#include "Rx/Observable.h"

namespace rx::detail {

// Delivers every event on the scheduler, one scheduled step per event, in the order they came.
template <class T>
class ObserveOnSink final : public ForwardSink<T, T>, public std::enable_shared_from_this<ObserveOnSink<T>> {
public:
    ObserveOnSink(ObserverPtr<T> observer, SchedulerPtr scheduler)
        : ForwardSink<T, T>(std::move(observer)), scheduler_(std::move(scheduler)) {}

    void onNext(const T& value) override { enqueue(Event<T>::next(value)); }
    void onError(std::exception_ptr error) override { enqueue(Event<T>::error(std::move(error))); }
    void onCompleted() override { enqueue(Event<T>::completed()); }

private:
    void enqueue(Event<T> event) {
        {
            std::lock_guard lock(m_);
            queue_.push_back(std::move(event));
            // A pending step will reach this event; only the first event into an idle queue
            // schedules one.
            if (running_) return;
            running_ = true;
        }
        scheduleStep();
    }
    // A step holds the sink weakly: once the subscription is gone, pending steps do nothing. The
    // step's handle is not kept, since a main-thread step may run before schedule() returns.
    void scheduleStep() {
        (void)scheduler_->schedule([weak = std::weak_ptr(this->shared_from_this())] {
            if (auto self = weak.lock()) self->step();
        });
    }
    void step() {
        std::optional<Event<T>> event;
        {
            std::lock_guard lock(m_);
            if (queue_.empty()) {
                running_ = false;
                return;
            }
            event.emplace(std::move(queue_.front()));
            queue_.pop_front();
        }
        // The event is delivered outside the lock, so upstream can keep enqueuing while the
        // observer runs.
        switch (event->kind()) {
            case Event<T>::Kind::next: this->forwardNext(*event->element()); break;
            // After an error or completion no step is scheduled and running_ stays set, so later
            // events are queued but never delivered.
            case Event<T>::Kind::error: this->forwardError(event->error()); return;
            case Event<T>::Kind::completed: this->forwardCompleted(); return;
        }
        {
            std::lock_guard lock(m_);
            // Checked again under the lock, so an event queued during delivery is either found
            // here or schedules its own step, never both and never neither.
            if (queue_.empty()) {
                running_ = false;
                return;
            }
        }
        scheduleStep();
    }
    SchedulerPtr scheduler_;
    std::mutex m_;
    std::deque<Event<T>> queue_;
    bool running_ = false;
};

}  // namespace rx::detail

namespace rx {

template <class T>
Observable<T> Observable<T>::observeOn(SchedulerPtr scheduler) const {
    return make([source = *this, scheduler](const ObserverPtr<T>& observer) {
        return detail::run(std::make_shared<detail::ObserveOnSink<T>>(observer, scheduler), source);
    });
}

// Subscribes (and later disposes) the source on the scheduler.
template <class T>
Observable<T> Observable<T>::subscribeOn(SchedulerPtr scheduler) const {
    return make([source = *this, scheduler](const ObserverPtr<T>& observer) {
        SingleAssignmentDisposable subscription;
        SingleAssignmentDisposable scheduled;
        // The returned composite holds the scheduled action's handle and a placeholder that is
        // filled only once the action has subscribed to the source.
        scheduled.setDisposable(scheduler->schedule([source, observer, scheduler, subscription] {
            Disposable inner = source.subscribeSink(observer);
            // Disposal is itself scheduled, so the source subscription is released on the
            // scheduler rather than on the disposing thread.
            subscription.setDisposable(Disposable::create([scheduler, inner] {
                (void)scheduler->schedule([inner] { inner.dispose(); });
            }));
        }));
        return Disposable(CompositeDisposable{scheduled, subscription});
    });
}

}  // namespace rx
