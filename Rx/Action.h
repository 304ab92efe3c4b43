#pragma once

#include <exception>
#include <mutex>

#include "Rx/Disposables/CompositeDisposable.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Observable.h"
#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Subjects/ReplaySubject.h"

namespace rx {

// Why an action did not deliver: it was not enabled, or its work failed.
class ActionError : public std::exception {
public:
    enum class Kind { notEnabled, underlyingError };

    static ActionError notEnabled() { return ActionError(Kind::notEnabled, nullptr); }
    static ActionError underlyingError(std::exception_ptr error) {
        return ActionError(Kind::underlyingError, std::move(error));
    }

    Kind kind() const { return kind_; }
    // The work's error, for underlyingError.
    const std::exception_ptr& underlying() const { return underlying_; }
    const char* what() const noexcept override;

private:
    ActionError(Kind kind, std::exception_ptr underlying) : kind_(kind), underlying_(std::move(underlying)) {}

    Kind kind_;
    std::exception_ptr underlying_;
};

// A command: each input starts the work the factory makes for it, unless the action is not
// enabled, which it is only while the enabling stream's latest value is true and no work runs.
// An input that arrives while it is not enabled is refused with ActionError::notEnabled.
// Copies share one action; the work still running is cancelled when the last copy goes.
template <class Input, class Element>
class Action {
public:
    using WorkFactory = std::function<Observable<Element>(const Input&)>;

    explicit Action(WorkFactory workFactory) : Action(Observable<bool>::just(true), std::move(workFactory)) {}
    Action(Observable<bool> enabledIf, WorkFactory workFactory) : state_(std::make_shared<State>(std::move(workFactory))) {
        std::weak_ptr<State> weak = state_;
        enabledIf
            .subscribe([weak](bool enabled) {
                if (auto state = weak.lock()) state->setEnabledIf(enabled);
            })
            .disposed(state_->bag);
    }

    // Feeds inputs, as execute() does, ignoring the results.
    AnyObserver<Input> inputs() const {
        std::weak_ptr<State> weak = state_;
        return AnyObserver<Input>([weak](const Event<Input>& event) {
            if (!event.isNext()) return;
            if (auto state = weak.lock()) state->start(*event.element(), std::nullopt);
        });
    }
    // Every element of every execution.
    Observable<Element> elements() const { return state_->elements.asObservable(); }
    // Refusals and failures of the work.
    Observable<ActionError> errors() const { return state_->errors.asObservable(); }
    // Whether work runs; the current value first.
    Observable<bool> executing() const { return state_->executing.asObservable(); }
    // Whether an input would be accepted; the current value first.
    Observable<bool> enabled() const { return state_->enabled.asObservable(); }
    // Each accepted input's execution, replaying its elements.
    Observable<Observable<Element>> executionObservables() const { return state_->executions.asObservable(); }

    // Starts the work for the input (at once, whether or not the result is subscribed to). The
    // result replays the execution's elements and end; it fails with an ActionError when the
    // input is refused or the work fails.
    Observable<Element> execute(const Input& input) const {
        auto result = ReplaySubject<Element>::createUnbounded();
        state_->start(input, result);
        return result.asObservable();
    }

private:
    struct State final : std::enable_shared_from_this<State> {
        explicit State(WorkFactory factory) : factory(std::move(factory)) {}

        void setEnabledIf(bool value) {
            {
                std::lock_guard lock(m);
                enabledIf = value;
            }
            publishEnabled();
        }

        void publishEnabled() {
            bool value;
            {
                std::lock_guard lock(m);
                if (!enabledIf) return;
                value = *enabledIf && !running;
            }
            enabled.onNext(value);
        }

        void start(const Input& input, std::optional<ReplaySubject<Element>> result) {
            {
                std::lock_guard lock(m);
                if (running || !enabledIf.value_or(false)) {
                    auto refused = ActionError::notEnabled();
                    errors.onNext(refused);
                    if (result) result->onError(std::make_exception_ptr(refused));
                    return;
                }
                running = true;
            }
            std::optional<Observable<Element>> work;
            try {
                work.emplace(factory(input));
            } catch (...) {
                work.emplace(Observable<Element>::error(std::current_exception()));
            }
            auto execution = result ? *result : ReplaySubject<Element>::createUnbounded();
            executions.onNext(execution.asObservable());
            executing.onNext(true);
            publishEnabled();

            std::weak_ptr<State> weak = this->shared_from_this();
            auto slot = std::make_shared<WorkSlot>();
            auto subscription = work->subscribe(
                [weak, execution](const Element& value) {
                    execution.onNext(value);
                    if (auto state = weak.lock()) state->elements.onNext(value);
                },
                [weak, execution, slot](std::exception_ptr error) {
                    auto failure = ActionError::underlyingError(error);
                    if (auto state = weak.lock()) {
                        state->errors.onNext(failure);
                        state->finish(slot);
                    }
                    execution.onError(std::make_exception_ptr(failure));
                },
                [weak, execution, slot] {
                    if (auto state = weak.lock()) state->finish(slot);
                    execution.onCompleted();
                });
            auto key = work_.insert(subscription);
            bool finished;
            {
                std::lock_guard lock(m);
                slot->key = key;
                finished = slot->finished;
            }
            // Work that ended during its subscription is not kept.
            if (finished && key) work_.remove(*key);
        }

        // The subscription of one execution, removed from the running work once it ends.
        struct WorkSlot {
            std::optional<CompositeDisposable::Key> key;
            bool finished = false;
        };

        void finish(const std::shared_ptr<WorkSlot>& slot) {
            std::optional<CompositeDisposable::Key> key;
            {
                std::lock_guard lock(m);
                running = false;
                slot->finished = true;
                key = slot->key;
            }
            executing.onNext(false);
            publishEnabled();
            if (key) work_.remove(*key);
        }

        WorkFactory factory;
        std::mutex m;
        std::optional<bool> enabledIf;
        bool running = false;
        BehaviorSubject<bool> enabled{false};
        BehaviorSubject<bool> executing{false};
        PublishSubject<Element> elements;
        PublishSubject<ActionError> errors;
        PublishSubject<Observable<Element>> executions;
        CompositeDisposable work_;
        DisposeBag bag;

        ~State() { work_.dispose(); }
    };

    std::shared_ptr<State> state_;
};

}  // namespace rx
