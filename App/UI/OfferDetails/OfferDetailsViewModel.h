#pragma once

#include "App/UI/OfferDetails/OfferDetailsNavigator.h"
#include "App/UI/OfferDetails/OfferDetailsViewModelType.h"

#include "Domain/UseCase/FetchOfferDetailsUseCase.h"
#include "Domain/UseCase/OfferCodeUseCase.h"
#include "Domain/UseCase/OfferTokenUseCase.h"

#include "Rx/Disposables/DisposeBag.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

// The offer and the outlet of one outlet offer as the texts and pictures of the details screen,
// and the redemption behind its button. Nothing is subscribed until a view subscribes.
class OfferDetailsViewModel final : public OfferDetailsViewModelType,
                                    public std::enable_shared_from_this<OfferDetailsViewModel> {
public:
    // The device's identifier, asked for on each top-up; a platform may have none.
    using DeviceIdentifier = std::function<std::optional<std::string>()>;

    static std::shared_ptr<OfferDetailsViewModel>
    make(std::shared_ptr<domain::FetchOfferDetailsUseCaseType> offerDetailsUseCase,
         std::shared_ptr<domain::OfferCodeUseCaseType> offerCodeUseCase,
         std::shared_ptr<domain::OfferTokenUseCaseType> offerTokenUseCase, domain::OutletOffer outletOffer,
         std::shared_ptr<OfferDetailsNavigatorType> navigator, DeviceIdentifier deviceIdentifier = {});

    rx::Observable<std::string> offerOutletName() override { return outputs_.offerOutletName; }
    rx::Observable<std::string> offerShortDescription() override { return outputs_.offerShortDescription; }
    rx::Observable<std::string> openHoursDescription() override { return outputs_.openHoursDescription; }
    rx::Observable<std::string> closestGateDescription() override { return outputs_.closestGateDescription; }
    rx::Observable<std::string> offerDescription() override { return outputs_.offerDescription; }
    rx::Observable<std::string> locationDescription() override { return outputs_.locationDescription; }
    rx::Observable<std::vector<std::string>> policyDescription() override { return outputs_.policyDescription; }
    // The offer's picture; its category's placeholder when the picture cannot be had.
    rx::Observable<std::optional<foundation::Data>> brandImageData() override { return outputs_.brandImageData; }

    // An execution ends once one redemption has started; the redemption then runs on its own until
    // the code is shown or the alert is.
    rx::Action<rx::Unit, rx::Unit> redeemOfferAction() override { return *redeemOfferAction_; }
    rx::Observable<rx::Unit> redeemOfferActionObservable() { return *redeemOfferActionObservable_; }

private:
    OfferDetailsViewModel(std::shared_ptr<domain::FetchOfferDetailsUseCaseType> offerDetailsUseCase,
                          std::shared_ptr<domain::OfferCodeUseCaseType> offerCodeUseCase,
                          std::shared_ptr<domain::OfferTokenUseCaseType> offerTokenUseCase,
                          domain::OutletOffer outletOffer, std::shared_ptr<OfferDetailsNavigatorType> navigator,
                          DeviceIdentifier deviceIdentifier);
    // The redemption and its command.
    void start();

    // One code flow: tokens checked (and topped up under the activity view when there are none),
    // the code asked for, then the code screen or the alert.
    void navigateTo(const domain::Offer& offer, const domain::Outlet& outlet, const std::string& merchantName);
    rx::Observable<domain::OfferCode> offerCodes(bool hasTokens, const domain::Offer& offer,
                                                 const domain::Outlet& outlet);

    std::optional<rx::Action<rx::Unit, rx::Unit>> redeemOfferAction_;
    std::optional<rx::Observable<rx::Unit>> redeemOfferActionObservable_;
    std::shared_ptr<domain::FetchOfferDetailsUseCaseType> offerDetailsUseCase_;
    std::shared_ptr<domain::OfferCodeUseCaseType> offerCodeUseCase_;
    std::shared_ptr<domain::OfferTokenUseCaseType> offerTokenUseCase_;
    domain::OutletOffer outletOffer_;
    std::shared_ptr<OfferDetailsNavigatorType> navigator_;
    DeviceIdentifier deviceIdentifier_;

    // Set once, from the use case's streams.
    struct Outputs {
        rx::Observable<std::string> offerOutletName;
        rx::Observable<std::string> offerShortDescription;
        rx::Observable<std::string> openHoursDescription;
        rx::Observable<std::string> closestGateDescription;
        rx::Observable<std::string> offerDescription;
        rx::Observable<std::string> locationDescription;
        rx::Observable<std::vector<std::string>> policyDescription;
        rx::Observable<std::optional<foundation::Data>> brandImageData;
    };
    // A read that fails is shown through the navigator; the screen keeps what it shows.
    static Outputs makeOutputs(const std::shared_ptr<domain::FetchOfferDetailsUseCaseType>& useCase,
                               const std::shared_ptr<OfferDetailsNavigatorType>& navigator);
    const Outputs outputs_;
    rx::DisposeBag disposeBag_;
};

}  // namespace app
