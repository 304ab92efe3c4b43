#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "Rx/Disposables/Disposable.h"

namespace rx {

// A group of subscriptions disposed together. Copies share one state.
class CompositeDisposable {
public:
    using Key = std::uint64_t;

    CompositeDisposable();
    CompositeDisposable(std::initializer_list<Disposable> disposables);

    // Returns the key to remove it by; when the group is already disposed, the subscription is
    // cancelled at once and no key is returned.
    std::optional<Key> insert(Disposable d) const;
    // Removes and cancels the subscription under the key.
    void remove(Key key) const;
    std::size_t count() const;
    void dispose() const;
    bool isDisposed() const;
    operator Disposable() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace rx
