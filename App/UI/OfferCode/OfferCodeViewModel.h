#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Entity/Offer.h"
#include "Domain/Entity/OfferCode.h"

#include "Rx/Action.h"
#include "Rx/Unit.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

class OfferCodeNavigatorType : public ScreenNavigatorType {
public:
    virtual void dismissOfferCode() = 0;
};

// What the offer code screen shows, fixed when it is built, and how it closes.
class OfferCodeViewModelType {
public:
    virtual ~OfferCodeViewModelType() = default;
    virtual rx::Action<rx::Unit, rx::Unit> closeAction() = 0;
    virtual const std::string& offerMerchantName() const = 0;
    virtual const std::string& offerDescription() const = 0;
    virtual const std::string& offerCode() const = 0;
    virtual const std::string& offerInstructions() const = 0;
};

// The instructions one after another with one empty line between them, without line breaks at
// either end; spaces and the line breaks inside stay.
std::string joinedInstructions(const std::vector<std::string>& instructions);

class OfferCodeViewModel final : public OfferCodeViewModelType,
                                 public std::enable_shared_from_this<OfferCodeViewModel> {
public:
    static std::shared_ptr<OfferCodeViewModel> make(const domain::OfferCode& with, const domain::Offer& offer,
                                                    const std::string& merchantName,
                                                    std::shared_ptr<OfferCodeNavigatorType> navigator);

    // Always enabled.
    rx::Action<rx::Unit, rx::Unit> closeAction() override { return *closeAction_; }
    const std::string& offerMerchantName() const override { return offerMerchantName_; }
    // The offer's title, not its long description.
    const std::string& offerDescription() const override { return offerDescription_; }
    const std::string& offerCode() const override { return offerCodeObject_.code(); }
    const std::string& offerInstructions() const override { return offerInstructions_; }

private:
    OfferCodeViewModel(const domain::OfferCode& with, const domain::Offer& offer, const std::string& merchantName,
                       std::shared_ptr<OfferCodeNavigatorType> navigator);
    void start();

    std::shared_ptr<OfferCodeNavigatorType> navigator_;
    std::string offerMerchantName_;
    std::string offerDescription_;
    std::string offerInstructions_;
    domain::OfferCode offerCodeObject_;
    std::optional<rx::Action<rx::Unit, rx::Unit>> closeAction_;
};

}  // namespace app
