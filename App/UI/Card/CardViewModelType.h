#pragma once

#include "App/UI/Card/DMCBasicViewModelType.h"
#include "App/UI/Card/DMCDetailViewModelType.h"
#include "App/UI/Card/DMCMode.h"

namespace app {

// The card screen's view of its view model; each side reads it through its own base.
class CardViewModelType : public DMCBasicViewModelType, public DMCDetailViewModelType {
public:
    // The side current when subscribed, then the end.
    virtual rx::Observable<DMCMode> initialMode() const = 0;
    // The sides to turn to later; nothing for the side current when subscribed.
    virtual rx::Observable<DMCMode> switchMode() const = 0;
    virtual bool showCloseButton() const = 0;
    virtual rx::Action<rx::Unit, rx::Unit> closeAction() = 0;
    // Run before each appearance of the screen.
    virtual rx::Action<rx::Unit, rx::Unit> willAppearAction() = 0;
};

}  // namespace app
