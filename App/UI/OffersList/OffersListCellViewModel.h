#pragma once

#include "Domain/Entity/OfferCategory.h"
#include "Foundation/Data.h"

#include "Rx/Action.h"
#include "Rx/Observable.h"
#include "Rx/Unit.h"

#include <string>

namespace app {

// One offer row: the outlet, the offer's title, its picture and what a tap does.
class OffersListCellViewModelType {
public:
    virtual ~OffersListCellViewModelType() = default;
    virtual const std::string& title() const = 0;
    virtual const std::string& subtitle() const = 0;
    virtual rx::Observable<foundation::Data> imageData() const = 0;
    virtual rx::Action<rx::Unit, rx::Unit> action() const = 0;
};

class OffersListCellViewModel final : public OffersListCellViewModelType {
public:
    // A picture that cannot be had gives the category's placeholder once instead, or nothing
    // when the placeholder is missing too.
    OffersListCellViewModel(std::string title, std::string subtitle, domain::OfferCategory category,
                            const rx::Observable<foundation::Data>& imageData, rx::Action<rx::Unit, rx::Unit> action);

    const std::string& title() const override { return title_; }
    const std::string& subtitle() const override { return subtitle_; }
    rx::Observable<foundation::Data> imageData() const override { return imageData_; }
    rx::Action<rx::Unit, rx::Unit> action() const override { return action_; }

private:
    std::string title_;
    std::string subtitle_;
    rx::Observable<foundation::Data> imageData_;
    rx::Action<rx::Unit, rx::Unit> action_;
};

}  // namespace app
