#pragma once

#include "Rx/Action.h"
#include "Rx/Unit.h"

#include <optional>

namespace app {

class ProfileDetailCardExpiredViewModelType {
public:
    virtual ~ProfileDetailCardExpiredViewModelType() = default;
    // Opens the page for updating an expired payment card.
    virtual std::optional<rx::Action<rx::Unit, rx::Unit>> updateDetailsAction() = 0;
};

}  // namespace app
