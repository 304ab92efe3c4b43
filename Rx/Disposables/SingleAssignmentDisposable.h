#pragma once

#include "Rx/Disposables/Disposable.h"

namespace rx {

// Takes its subscription once, possibly after it was disposed (the subscription is then cancelled
// at once). Copies share one state.
class SingleAssignmentDisposable {
public:
    SingleAssignmentDisposable();
    // Throws std::logic_error when a subscription was set already.
    void setDisposable(Disposable d) const;
    void dispose() const;
    bool isDisposed() const;
    operator Disposable() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace rx
