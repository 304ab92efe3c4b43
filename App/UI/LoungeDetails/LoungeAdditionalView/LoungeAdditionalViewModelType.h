/*
 * The interface the additional-information section reads: one variable holding the lounge's
 * additional-information text.
 */
#pragma once

#include "Rx/Subjects/Variable.h"

#include <string>

namespace app {

class LoungeAdditionalViewModelType {
public:
    virtual ~LoungeAdditionalViewModelType() = default;
    virtual const rx::Variable<std::string>& additionalInfoDescription() const = 0;
};

}  // namespace app
