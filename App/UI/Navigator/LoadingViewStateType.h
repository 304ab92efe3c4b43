#pragma once

#include "Rx/Observable.h"

namespace app {

// The life of the splash screen.
enum class LoadingViewState { willAppear = 0, didAppear, willDisappear, didDisappear };

class LoadingViewStateType {
public:
    virtual ~LoadingViewStateType() = default;
    // Changes only: a new subscriber is not given the state held when it arrives.
    virtual rx::Observable<LoadingViewState> loadingViewState() const = 0;
};

} // namespace app
