#pragma once

#include "Rx/Traits/SharedSequence.h"

#include <string>

namespace app {

// What heads a lounge's page: its name and where it is.
class LoungeTitleViewModelType {
public:
    virtual ~LoungeTitleViewModelType() = default;
    virtual rx::Driver<std::string> loungeTitle() const = 0;
    virtual rx::Driver<std::string> loungeSubTitle() const = 0;
};

}  // namespace app
