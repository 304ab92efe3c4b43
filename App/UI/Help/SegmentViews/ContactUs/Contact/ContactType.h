#pragma once

#include "Rx/Action.h"
#include "Rx/Unit.h"

#include <optional>
#include <string>

namespace app {

// A command that takes a telephone number or an e-mail address as shown.
using ContactAction = rx::Action<std::string, rx::Unit>;

// Whoever holds the telephone and e-mail commands of the contact section, given when it is made.
class ContactType {
public:
    virtual ~ContactType() = default;
    virtual const std::optional<ContactAction>& callAction() const = 0;
    virtual const std::optional<ContactAction>& emailAction() const = 0;
};

}  // namespace app
