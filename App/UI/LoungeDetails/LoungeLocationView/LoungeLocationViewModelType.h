/*
 * The location section's model: one variable holding the lounge's location text.
 */
#pragma once

#include "Rx/Subjects/Variable.h"

#include <string>

namespace app {

class LoungeLocationViewModelType {
public:
    virtual ~LoungeLocationViewModelType() = default;
    virtual const rx::Variable<std::string>& locationDescription() const = 0;
};

}  // namespace app
