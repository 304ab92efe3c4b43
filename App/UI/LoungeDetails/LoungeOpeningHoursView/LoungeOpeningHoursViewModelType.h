/*
 * The opening-hours section's model: one variable holding the lounge's opening-hours text.
 */
#pragma once

#include "Rx/Subjects/Variable.h"

#include <string>

namespace app {

class LoungeOpeningHoursViewModelType {
public:
    virtual ~LoungeOpeningHoursViewModelType() = default;
    virtual const rx::Variable<std::string>& openingHoursDescription() const = 0;
};

}  // namespace app
