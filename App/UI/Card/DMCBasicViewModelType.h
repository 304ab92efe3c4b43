#pragma once

#include "App/UI/Card/DMCInfoViewModelType.h"

#include "Rx/Action.h"
#include "Rx/Unit.h"

#include <memory>

namespace app {

// The front of the membership card as its view reads it.
class DMCBasicViewModelType {
public:
    virtual ~DMCBasicViewModelType() = default;
    virtual std::shared_ptr<const DMCInfoViewModelType> memberNameViewModel() const = 0;
    virtual std::shared_ptr<const DMCInfoViewModelType> memberNumberViewModel() const = 0;
    virtual std::shared_ptr<const DMCInfoViewModelType> expiredViewModel() const = 0;
    // One value each time the card screen is about to appear: whether the card is valid.
    virtual rx::Observable<bool> isDMCValid() = 0;
    // Opens the page for an expired card.
    virtual rx::Action<rx::Unit, rx::Unit> expiredAction() = 0;
    // Turns the card over.
    virtual rx::Action<rx::Unit, rx::Unit> flipAction() = 0;
    virtual rx::Action<rx::Unit, rx::Unit> addToWalletAction() = 0;
};

}  // namespace app
