#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>

namespace rx {

class DisposeBag;

// Something that can be cancelled once; later calls do nothing.
class DisposableBase {
public:
    virtual ~DisposableBase() = default;
    virtual void dispose() = 0;
    virtual bool isDisposed() const = 0;
};

// A handle to a subscription or scheduled work. Dropping the handle does not cancel anything:
// keep it in a DisposeBag (or dispose it) so that every subscription has an owner.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    template <class D>
        requires std::derived_from<D, DisposableBase>
    Disposable(std::shared_ptr<D> d) : d_(std::move(d)) {}

    static Disposable create(std::function<void()> onDispose);
    static Disposable empty() { return {}; }

    void dispose() const {
        if (d_) d_->dispose();
    }
    bool isDisposed() const { return d_ ? d_->isDisposed() : true; }

    // Hands the subscription to the bag, which disposes it when it goes.
    void disposed(DisposeBag& bag) const;

private:
    std::shared_ptr<DisposableBase> d_;
};

// Disposed once; tells whether it has been.
class BooleanDisposable final : public DisposableBase {
public:
    void dispose() override { disposed_.store(true, std::memory_order_release); }
    bool isDisposed() const override { return disposed_.load(std::memory_order_acquire); }

private:
    std::atomic<bool> disposed_{false};
};

}  // namespace rx
