#pragma once

#include <functional>
#include <mutex>
#include <utility>

#include "Rx/Disposables/Disposable.h"

namespace rx::detail {

// Holds one subscription; disposing cancels it and lets go of it, so the chain behind it is freed.
// A subscription handed over after the slot was disposed is cancelled at once.
class SubscriptionSlot {
public:
    // Takes the subscription (the slot is meant to get one).
    void set(Disposable d) { replace(std::move(d)); }
    // Takes the subscription and cancels the one held before.
    void replace(Disposable d) {
        Disposable old;
        {
            std::lock_guard lock(m_);
            if (disposed_) {
                old = std::move(d);
            } else {
                old = std::exchange(d_, std::move(d));
            }
        }
        old.dispose();
    }
    void dispose() {
        Disposable d;
        {
            std::lock_guard lock(m_);
            if (disposed_) return;
            disposed_ = true;
            d = std::move(d_);
        }
        d.dispose();
    }
    bool isDisposed() const {
        std::lock_guard lock(m_);
        return disposed_;
    }

private:
    mutable std::mutex m_;
    bool disposed_ = false;
    Disposable d_;
};

// A subscription handle that lets go of what it holds once disposed.
class SlotDisposable : public DisposableBase {
public:
    SlotDisposable() = default;
    explicit SlotDisposable(Disposable d) { slot.set(std::move(d)); }
    void dispose() override { slot.dispose(); }
    bool isDisposed() const override { return slot.isDisposed(); }

    SubscriptionSlot slot;
};

// A function taken at most once: by running it or by dropping it.
class OnceFunction {
public:
    explicit OnceFunction(std::function<void()> f) : f_(std::move(f)) {}
    // The function, or nothing when it was taken before.
    std::function<void()> take() {
        std::lock_guard lock(m_);
        taken_ = true;
        return std::exchange(f_, nullptr);
    }
    bool taken() const {
        std::lock_guard lock(m_);
        return taken_;
    }

private:
    mutable std::mutex m_;
    bool taken_ = false;
    std::function<void()> f_;
};

}  // namespace rx::detail
