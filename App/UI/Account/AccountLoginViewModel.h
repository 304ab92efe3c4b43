#pragma once

#include "App/UI/Account/AccountListOptionViewModel.h"

#include <optional>

namespace app {

// The sign-in block's one input: what its button runs.
class AccountLoginViewModelType {
public:
    virtual ~AccountLoginViewModelType() = default;
    virtual std::optional<AccountOptionAction> openLoginAction() const = 0;
};

class AccountLoginViewModel final : public AccountLoginViewModelType {
public:
    // Without an action the button runs nothing.
    AccountLoginViewModel() = default;
    explicit AccountLoginViewModel(std::optional<AccountOptionAction> openLoginAction)
        : openLoginAction_(std::move(openLoginAction))
    {
    }

    std::optional<AccountOptionAction> openLoginAction() const override { return openLoginAction_; }

private:
    std::optional<AccountOptionAction> openLoginAction_;
};

}  // namespace app
