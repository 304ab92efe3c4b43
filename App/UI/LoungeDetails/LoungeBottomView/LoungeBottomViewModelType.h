#pragma once

#include "Rx/Action.h"
#include "Rx/Subjects/Variable.h"
#include "Rx/Unit.h"

namespace app {

// What the access bar needs: the sign-in state and the command behind its buttons.
class LoungeBottomViewModelType {
public:
    virtual ~LoungeBottomViewModelType() = default;
    // Opens sign-in, or the membership card for a signed-in member who has one.
    virtual rx::Action<rx::Unit, rx::Unit> openLoginOrDMCAction() = 0;
    virtual const rx::Variable<bool>& userIsAuthenticated() const = 0;
    virtual const rx::Variable<bool>& userHasDMC() const = 0;
};

}  // namespace app
