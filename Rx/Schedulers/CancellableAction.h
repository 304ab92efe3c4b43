#pragma once

#include "Rx/Disposables/SubscriptionSlot.h"

namespace rx::detail {

// Scheduled work that can be cancelled; cancelling lets go of the action (and what it holds)
// at once, even while the scheduler still has it queued.
class CancellableAction final : public DisposableBase {
public:
    explicit CancellableAction(std::function<void()> action) : action_(std::move(action)) {}

    // Runs the action unless cancelled; it runs at most once.
    void run() {
        if (auto action = action_.take()) action();
    }
    void dispose() override { (void)action_.take(); }
    bool isDisposed() const override { return action_.taken(); }

private:
    OnceFunction action_;
};

}  // namespace rx::detail
