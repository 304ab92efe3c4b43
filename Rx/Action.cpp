#include "Rx/Action.h"

namespace rx {

const char* ActionError::what() const noexcept {
    return kind_ == Kind::notEnabled ? "Action is not enabled." : "Action's work failed.";
}

}  // namespace rx
