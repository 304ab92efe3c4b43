#pragma once

#include "PhoneUI/Wallet/AddPassesViewController.h"
#include "PhoneUI/Wallet/Pass.h"

#include <memory>

namespace app {

// The membership card as a wallet pass; the wallet's types are named in this one place.
using MembershipPass = ui::Pass;

// The add-pass screen for one membership pass.
class AddMembershipPassViewController final : public ui::AddPassesViewController {
public:
    explicit AddMembershipPassViewController(std::shared_ptr<const MembershipPass> pass)
        : ui::AddPassesViewController(std::move(pass))
    {
    }
};

}  // namespace app
