#pragma once

#include <functional>

namespace rx {

// The trampoline of the calling thread. Every outermost subscription runs inside it, and
// sequences of known elements emit one element per trampoline step, so that subscriptions made
// during a subscription interleave their elements in the order streams expect.
class CurrentThreadScheduler {
public:
    // True when no trampoline runs on this thread.
    static bool isScheduleRequired();
    // Runs the action now when no trampoline runs (draining what it queues), else queues it.
    static void schedule(std::function<void()> action);

    // Runs `f` inside a trampoline (its own, drained afterwards, when none runs yet).
    template <class F>
    static decltype(auto) run(F&& f) {
        if (!isScheduleRequired()) return f();
        Session session;
        decltype(auto) result = f();
        session.drain();
        return result;
    }

private:
    class Session {
    public:
        Session();
        ~Session();
        void drain();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
    };
};

}  // namespace rx
