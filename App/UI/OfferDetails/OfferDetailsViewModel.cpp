#include "App/UI/OfferDetails/OfferDetailsViewModel.h"

#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/AnalyticsService.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Helpers/DeviceHelpers.h"
#include "App/Shared/UI/Styles/DataAssets.h"

#include "Rx/Operators/CatchError.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/Share.h"
#include "Rx/Operators/Take.h"
#include "Rx/Traits/Completable.h"
#include "Rx/Traits/Single.h"

#include <tuple>

namespace app {

std::shared_ptr<OfferDetailsViewModel> OfferDetailsViewModel::make(
    std::shared_ptr<domain::FetchOfferDetailsUseCaseType> offerDetailsUseCase,
    std::shared_ptr<domain::OfferCodeUseCaseType> offerCodeUseCase,
    std::shared_ptr<domain::OfferTokenUseCaseType> offerTokenUseCase, domain::OutletOffer outletOffer,
    std::shared_ptr<OfferDetailsNavigatorType> navigator, DeviceIdentifier deviceIdentifier)
{
    if (!deviceIdentifier)
        deviceIdentifier = UIDevice::uuidString;
    return std::shared_ptr<OfferDetailsViewModel>(
        new OfferDetailsViewModel(std::move(offerDetailsUseCase), std::move(offerCodeUseCase),
                                  std::move(offerTokenUseCase), std::move(outletOffer), std::move(navigator),
                                  std::move(deviceIdentifier)));
}

OfferDetailsViewModel::OfferDetailsViewModel(
    std::shared_ptr<domain::FetchOfferDetailsUseCaseType> offerDetailsUseCase,
    std::shared_ptr<domain::OfferCodeUseCaseType> offerCodeUseCase,
    std::shared_ptr<domain::OfferTokenUseCaseType> offerTokenUseCase, domain::OutletOffer outletOffer,
    std::shared_ptr<OfferDetailsNavigatorType> navigator, DeviceIdentifier deviceIdentifier)
    : offerDetailsUseCase_(std::move(offerDetailsUseCase)), offerCodeUseCase_(std::move(offerCodeUseCase)),
      offerTokenUseCase_(std::move(offerTokenUseCase)), outletOffer_(std::move(outletOffer)),
      navigator_(std::move(navigator)), deviceIdentifier_(std::move(deviceIdentifier)),
      outputs_(makeOutputs(offerDetailsUseCase_))
{
}

OfferDetailsViewModel::Outputs OfferDetailsViewModel::makeOutputs(
    const std::shared_ptr<domain::FetchOfferDetailsUseCaseType>& useCase)
{
    // One subscription to the offer however many sections show it; a late section gets the
    // latest offer at once.
    const auto offer = useCase->offer().share(1);
    const auto outlet = useCase->outlet().share(1);
    return Outputs{
        .offerOutletName = outlet.map([](const domain::Outlet& value) { return value.name(); }),
        .offerShortDescription = offer.map([](const domain::Offer& value) { return value.offerTitle(); }),
        .openHoursDescription = outlet.map([](const domain::Outlet& value) { return value.openingHoursDescription(); }),
        .closestGateDescription = outlet.map([](const domain::Outlet& value) { return value.nearestGate(); }),
        .offerDescription = offer.map([](const domain::Offer& value) { return value.offerDescription(); }),
        .locationDescription = outlet.map([](const domain::Outlet& value) { return value.outletDirections(); }),
        .policyDescription = offer.map([](const domain::Offer& value) { return value.policies(); }),
        .brandImageData =
            offer.map([](const domain::Offer& value) { return value.category(); })
                .flatMap([useCase](domain::OfferCategory category) {
                    return useCase->image()
                        .map([](const foundation::Data& bytes) { return std::optional(bytes); })
                        .catchError([category](std::exception_ptr) {
                            return rx::Observable<std::optional<foundation::Data>>::just(
                                NSDataAsset::offerPlaceholderImageData(category));
                        });
                }),
    };
}

rx::Action<rx::Unit, rx::Unit> OfferDetailsViewModel::redeemOfferAction()
{
    if (!redeemOfferAction_) {
        std::weak_ptr<OfferDetailsViewModel> weakSelf = weak_from_this();
        redeemOfferAction_.emplace([weakSelf](const rx::Unit&) {
            auto self = weakSelf.lock();
            if (!self)
                return rx::Observable<rx::Unit>::empty();
            return self->redeemOfferActionObservable();
        });
    }
    return *redeemOfferAction_;
}

rx::Observable<rx::Unit> OfferDetailsViewModel::redeemOfferActionObservable()
{
    if (!redeemOfferActionObservable_) {
        std::weak_ptr<OfferDetailsViewModel> weakSelf = weak_from_this();
        redeemOfferActionObservable_ =
            rx::combineLatest(offerDetailsUseCase_->offer(), outputs_.offerOutletName, offerDetailsUseCase_->outlet())
                .take(1)
                .map([weakSelf](const std::tuple<domain::Offer, std::string, domain::Outlet>& value) {
                    const auto& [offer, merchantName, outlet] = value;
                    if (auto self = weakSelf.lock()) {
                        self->navigateTo(offer, outlet, merchantName);
                        trackInAnalytics(GenerateCodeEvent(merchantName, offer.offerDescription(), offer.category()));
                    }
                    return rx::Unit();
                });
    }
    return *redeemOfferActionObservable_;
}

void OfferDetailsViewModel::navigateTo(const domain::Offer& offer, const domain::Outlet& outlet,
                                       const std::string& merchantName)
{
    std::weak_ptr<OfferDetailsViewModel> weakSelf = weak_from_this();
    offerTokenUseCase_->hasTokens()
        .asObservable()
        .flatMap([weakSelf, offer, outlet](bool hasTokens) {
            auto self = weakSelf.lock();
            if (!self)
                return rx::Observable<domain::OfferCode>::empty();
            return self->offerCodes(hasTokens, offer, outlet);
        })
        .subscribe(
            [weakSelf, offer, merchantName](const domain::OfferCode& code) {
                if (auto self = weakSelf.lock())
                    self->navigator_->navigateTo(code, offer, merchantName);
            },
            [weakSelf](std::exception_ptr) {
                // Every failure reads the same to the member.
                if (auto self = weakSelf.lock())
                    self->navigator_->showErrorAlert(localized("offerDetails.generateOfferCode.alert.error.title"),
                                                     localized("offerDetails.generateOfferCode.alert.error.message"));
            })
        .disposed(disposeBag_);
}

rx::Observable<domain::OfferCode> OfferDetailsViewModel::offerCodes(bool hasTokens, const domain::Offer& offer,
                                                                    const domain::Outlet& outlet)
{
    if (hasTokens)
        return offerCodeUseCase_->offerCode(offer, outlet, outletOffer_);
    const auto deviceID = deviceIdentifier_();
    if (!deviceID)
        return rx::Observable<domain::OfferCode>::empty();
    // The activity view covers the top-up only; the navigator is held until it ends, so that a
    // view shown is always hidden.
    auto navigator = navigator_;
    auto topup = offerTokenUseCase_->topupOfferTokens(*deviceID).do_({
        .onError = [navigator](std::exception_ptr) { navigator->hideActivityIndicator(); },
        .onCompleted = [navigator] { navigator->hideActivityIndicator(); },
        .onSubscribe = [navigator] { navigator->showActivityIndicator(); },
    });
    return topup.andThen(offerCodeUseCase_->offerCode(offer, outlet, outletOffer_));
}

}  // namespace app
