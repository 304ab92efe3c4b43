/*
 * Builds counting streams on a scheduler: a one-shot that emits 0 and completes, and periodic
 * forms that count upward.
 */
#pragma once

#include "Rx/Observable.h"

namespace rx {

// 0 after `dueTime`, then completes.
template <class T>
Observable<T> Observable<T>::timer(TimeInterval dueTime, SchedulerPtr scheduler) requires std::integral<T>
{
    return make([dueTime, scheduler](const ObserverPtr<T>& observer) {
        // The scheduled work itself is the subscription, so disposing it before it runs means
        // nothing is emitted.
        return scheduler->scheduleRelative(dueTime, [observer] {
            observer->onNext(T(0));
            observer->onCompleted();
        });
    });
}

// 0 after `dueTime`, then 1, 2, ... every `period`; never completes.
template <class T>
Observable<T> Observable<T>::timer(TimeInterval dueTime, TimeInterval period, SchedulerPtr scheduler)
    requires std::integral<T>
{
    return make([dueTime, period, scheduler](const ObserverPtr<T>& observer) {
        // One counter per subscription, so every subscriber counts from 0 on its own.
        auto counter = std::make_shared<T>(0);
        return scheduler->schedulePeriodic(dueTime, period, [observer, counter] { observer->onNext((*counter)++); });
    });
}

// 0, 1, 2, ... every `period`, the first after one period.
template <class T>
Observable<T> Observable<T>::interval(TimeInterval period, SchedulerPtr scheduler) requires std::integral<T>
{
    return timer(period, period, std::move(scheduler));
}

}  // namespace rx
