#pragma once

#include "App/UI/Card/DMCInfoViewModelType.h"

#include "Rx/Action.h"
#include "Rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// The back of the membership card, the side with the scannable code, as its view reads it.
class DMCDetailViewModelType {
public:
    virtual ~DMCDetailViewModelType() = default;
    virtual std::shared_ptr<const DMCInfoViewModelType> memberNameViewModel() const = 0;
    virtual std::shared_ptr<const DMCInfoViewModelType> memberNumberViewModel() const = 0;
    virtual std::shared_ptr<const DMCInfoViewModelType> creationDateViewModel() const = 0;
    virtual std::shared_ptr<const DMCInfoViewModelType> membershipExpiryViewModel() const = 0;
    // The text to encode; absent or empty when there is no valid card to show.
    virtual rx::Observable<std::optional<std::string>> dmcBarCode() = 0;
    virtual rx::Action<rx::Unit, rx::Unit> flipAction() = 0;
};

}  // namespace app
