#pragma once

#include "Rx/Observable.h"
#include "Rx/Schedulers/MainScheduler.h"

namespace rx {

// A binding target: each element is applied on the scheduler (the main one by default). With a
// target, the element is applied only while the target is alive. Errors are reported, never
// applied; completion does nothing.
template <class T>
class Binder {
public:
    explicit Binder(std::function<void(const T&)> binding, SchedulerPtr scheduler = MainScheduler::instance())
        : observer_(makeObserver(std::move(binding), std::move(scheduler))) {}

    template <class Target>
    Binder(std::weak_ptr<Target> target, std::function<void(Target&, const T&)> binding,
           SchedulerPtr scheduler = MainScheduler::instance())
        : Binder(
              [target = std::move(target), binding = std::move(binding)](const T& value) {
                  if (auto strong = target.lock()) binding(*strong, value);
              },
              std::move(scheduler)) {}

    void onNext(const T& value) const { observer_.onNext(value); }
    AnyObserver<T> asObserver() const { return observer_; }

private:
    static AnyObserver<T> makeObserver(std::function<void(const T&)> binding, SchedulerPtr scheduler) {
        return AnyObserver<T>([binding = std::move(binding), scheduler = std::move(scheduler)](const Event<T>& event) {
            if (event.isNext()) {
                (void)scheduler->schedule([binding, value = *event.element()] { binding(value); });
            } else if (event.isError()) {
                detail::reportBindingError(event.error());
            }
        });
    }

    AnyObserver<T> observer_;
};

template <class T>
Disposable Observable<T>::bind(const Binder<T>& binder) const {
    return subscribe(binder.asObserver());
}

}  // namespace rx
