#pragma once

#include "Rx/Action.h"
#include "Rx/Unit.h"

namespace app {

// A command of the sign-in screen: no input, nothing delivered.
using LoginCommand = rx::Action<rx::Unit, rx::Unit>;

}  // namespace app
