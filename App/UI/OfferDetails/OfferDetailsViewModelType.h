#pragma once

#include "Foundation/Data.h"

#include "Rx/Action.h"
#include "Rx/Observable.h"
#include "Rx/Unit.h"

#include <optional>
#include <string>
#include <vector>

// What each part of the offer details screen reads; every text stream delivers the text to show
// and each new value replaces the one shown.
namespace app {

class OfferHeaderViewModelType {
public:
    virtual ~OfferHeaderViewModelType() = default;
    virtual rx::Observable<std::string> offerOutletName() = 0;
    virtual rx::Observable<std::string> offerShortDescription() = 0;
};

class OfferImageBrowserViewModelType {
public:
    virtual ~OfferImageBrowserViewModelType() = default;
    // Encoded pictures; nothing shows no picture.
    virtual rx::Observable<std::optional<foundation::Data>> brandImageData() = 0;
};

class OfferOpenHoursViewModelType {
public:
    virtual ~OfferOpenHoursViewModelType() = default;
    virtual rx::Observable<std::string> openHoursDescription() = 0;
};

class OfferDescriptionViewModelType {
public:
    virtual ~OfferDescriptionViewModelType() = default;
    virtual rx::Observable<std::string> offerDescription() = 0;
};

class OfferClosestGateViewModelType {
public:
    virtual ~OfferClosestGateViewModelType() = default;
    virtual rx::Observable<std::string> closestGateDescription() = 0;
};

class OfferLocationViewModelType {
public:
    virtual ~OfferLocationViewModelType() = default;
    virtual rx::Observable<std::string> locationDescription() = 0;
};

class OfferPolicyViewModelType {
public:
    virtual ~OfferPolicyViewModelType() = default;
    // One text per policy.
    virtual rx::Observable<std::vector<std::string>> policyDescription() = 0;
};

class OfferFooterViewModelType {
public:
    virtual ~OfferFooterViewModelType() = default;
    virtual rx::Action<rx::Unit, rx::Unit> redeemOfferAction() = 0;
};

// Anything that answers every section drives the whole screen.
class OfferDetailsViewModelType : public OfferClosestGateViewModelType,
                                  public OfferDescriptionViewModelType,
                                  public OfferFooterViewModelType,
                                  public OfferHeaderViewModelType,
                                  public OfferImageBrowserViewModelType,
                                  public OfferLocationViewModelType,
                                  public OfferOpenHoursViewModelType,
                                  public OfferPolicyViewModelType {
};

}  // namespace app
