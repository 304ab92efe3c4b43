#pragma once

#include "Rx/Observable.h"

#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

namespace rx {

// What a guarded call gives back once its owner is gone: a stream that ends at once, or the
// result's empty value (false, none, an empty list).
template <class R>
R goneResult()
{
    if constexpr (requires { R::empty(); })
        return R::empty();
    else
        return R{};
}

// A call of `body` with the owner `lock` gives, then the call's arguments, while `lock` gives one;
// after that the call does nothing and gives back the empty result.
template <class Lock, class Body>
class Guarded {
public:
    Guarded(Lock lock, Body body) : lock_(std::move(lock)), body_(std::move(body)) {}

    template <class... Args, class Owner = decltype(*std::declval<const Lock&>()()),
              class = std::enable_if_t<std::is_invocable_v<const Body&, Owner, Args...>>>
    auto operator()(Args&&... args) const
    {
        using Result = std::invoke_result_t<const Body&, Owner, Args...>;
        if (auto owner = lock_())
            return body_(*owner, std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<Result>)
            return goneResult<Result>();
    }

private:
    Lock lock_;
    Body body_;
};

// The weak guard: `body` called with the owner, then the call's arguments, while the owner lives;
// once it is gone the call does nothing and gives back the empty result. The owner is held weakly:
// anything owned through std::shared_ptr, named by a pointer when it hands out weak references to
// itself.
//     subscribe(rx::weakly(this, [](Model& self, int value) { self.apply(value); }))
template <class Owner, class Body>
auto weakly(std::weak_ptr<Owner> owner, Body body)
{
    auto lock = [weak = std::move(owner)] { return weak.lock(); };
    return Guarded<decltype(lock), Body>(std::move(lock), std::move(body));
}

template <class Owner, class Body>
auto weakly(const std::shared_ptr<Owner>& owner, Body body)
{
    return weakly(std::weak_ptr<Owner>(owner), std::move(body));
}

template <class Owner, class Body>
auto weakly(Owner* owner, Body body)
{
    // An owner no std::shared_ptr holds yet (one in its constructor, one on the stack) would give a
    // guard that never calls: a mistake, not a quiet no-op.
    assert(!owner->weak_from_this().expired() && "rx::weakly: the owner is not owned by a std::shared_ptr");
    // The weak reference of the class that hands it out, made one to this owner's own type.
    return weakly(std::weak_ptr<Owner>(std::shared_ptr<Owner>(owner->weak_from_this().lock(), owner)), std::move(body));
}

}  // namespace rx
