/*
 * Keeps one trampoline per thread: the outermost schedule call runs its action at once and then
 * drains the actions queued by nested calls, in order.
 */
#include "Rx/Schedulers/CurrentThreadScheduler.h"

#include <deque>

namespace rx {

namespace {

struct Trampoline {
    bool running = false;
    std::deque<std::function<void()>> queue;
};

// thread_local, so each thread has its own queue and running flag.
thread_local Trampoline trampoline;

}  // namespace

bool CurrentThreadScheduler::isScheduleRequired() { return !trampoline.running; }

CurrentThreadScheduler::Session::Session() { trampoline.running = true; }

CurrentThreadScheduler::Session::~Session() {
    // Reached early only by an exception; what was queued belongs to the failed run.
    trampoline.queue.clear();
    trampoline.running = false;
}

void CurrentThreadScheduler::Session::drain() {
    while (!trampoline.queue.empty()) {
        // Popped before running, so actions it schedules go to the back and run after those
        // already queued.
        auto action = std::move(trampoline.queue.front());
        trampoline.queue.pop_front();
        action();
    }
}

void CurrentThreadScheduler::schedule(std::function<void()> action) {
    if (trampoline.running) {
        trampoline.queue.push_back(std::move(action));
        return;
    }
    Session session;
    action();
    session.drain();
}

}  // namespace rx
