#pragma once

#include "Rx/Disposables/Disposable.h"

namespace rx {

// Holds the current subscription; setting a new one cancels the previous. Once disposed, every
// subscription set later is cancelled at once. Copies share one state.
class SerialDisposable {
public:
    SerialDisposable();
    void setDisposable(Disposable d) const;
    void dispose() const;
    bool isDisposed() const;
    operator Disposable() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace rx
