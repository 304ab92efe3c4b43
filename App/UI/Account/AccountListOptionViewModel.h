#pragma once

#include "Rx/Action.h"
#include "Rx/Traits/SharedSequence.h"
#include "Rx/Unit.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

using AccountOptionAction = rx::Action<rx::Unit, rx::Unit>;

// One tappable row of the account screen.
class AccountListOptionViewModelType {
public:
    virtual ~AccountListOptionViewModelType() = default;
    virtual rx::Driver<std::string> title() const = 0;
    // Run when a press is released inside the row.
    virtual AccountOptionAction action() const = 0;
    // Read once, when the row binds.
    virtual bool showArrow() const = 0;
};

using AccountOptionList = std::vector<std::shared_ptr<AccountListOptionViewModelType>>;

// A copy shares the title driver and the action.
class AccountListOptionViewModel final : public AccountListOptionViewModelType {
public:
    AccountListOptionViewModel(rx::Driver<std::string> title, AccountOptionAction action, bool showArrow = true)
        : title_(std::move(title)), action_(std::move(action)), showArrow_(showArrow)
    {
    }

    rx::Driver<std::string> title() const override { return title_; }
    AccountOptionAction action() const override { return action_; }
    bool showArrow() const override { return showArrow_; }

private:
    const rx::Driver<std::string> title_;
    const AccountOptionAction action_;
    const bool showArrow_;
};

}  // namespace app
