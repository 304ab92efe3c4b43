/*
 * Turns one outlet offer into the texts and picture of the details screen and into the command
 * behind its redeem button. makeOutputs builds every display stream from one shared read of the
 * offer and one of the outlet. start then joins a fresh offer read with the outlet name and outlet
 * into the redeem action. Each redemption hands off to navigateTo, which checks tokens, tops them
 * up when there are none, requests a code and ends at the navigator. The flow's subscription is
 * kept in disposeBag_ rather than in the action.
 */
#include "App/UI/OfferDetails/OfferDetailsViewModel.h"

#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/AnalyticsService.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/ShowingActivityIndicator.h"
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
#include "Rx/Weakly.h"

#include <tuple>
#include <utility>

namespace app {

std::shared_ptr<OfferDetailsViewModel> OfferDetailsViewModel::make(
    std::shared_ptr<domain::FetchOfferDetailsUseCaseType> offerDetailsUseCase,
    std::shared_ptr<domain::OfferCodeUseCaseType> offerCodeUseCase,
    std::shared_ptr<domain::OfferTokenUseCaseType> offerTokenUseCase, domain::OutletOffer outletOffer,
    std::shared_ptr<OfferDetailsNavigatorType> navigator, DeviceIdentifier deviceIdentifier)
{
    // An empty std::function tests false, so leaving the identifier out falls back to
    // UIDevice::uuidString.
    if (!deviceIdentifier)
        deviceIdentifier = UIDevice::uuidString;
    // Plain new, because the constructor is private and std::make_shared could not reach it.
    std::shared_ptr<OfferDetailsViewModel> viewModel(new OfferDetailsViewModel(
        std::move(offerDetailsUseCase), std::move(offerCodeUseCase), std::move(offerTokenUseCase),
        std::move(outletOffer), std::move(navigator), std::move(deviceIdentifier)));
    // start runs only once the shared_ptr owns the object, since the action and redemption
    // callbacks it sets up refer back to this object.
    viewModel->start();
    return viewModel;
}

// outputs_ is declared after offerDetailsUseCase_ and navigator_, so both are already set when
// makeOutputs reads them. The moved-from parameters would be null by then.
OfferDetailsViewModel::OfferDetailsViewModel(std::shared_ptr<domain::FetchOfferDetailsUseCaseType> offerDetailsUseCase,
                                             std::shared_ptr<domain::OfferCodeUseCaseType> offerCodeUseCase,
                                             std::shared_ptr<domain::OfferTokenUseCaseType> offerTokenUseCase,
                                             domain::OutletOffer outletOffer,
                                             std::shared_ptr<OfferDetailsNavigatorType> navigator,
                                             DeviceIdentifier deviceIdentifier)
    : offerDetailsUseCase_(std::move(offerDetailsUseCase)),
      offerCodeUseCase_(std::move(offerCodeUseCase)),
      offerTokenUseCase_(std::move(offerTokenUseCase)),
      outletOffer_(std::move(outletOffer)),
      navigator_(std::move(navigator)),
      deviceIdentifier_(std::move(deviceIdentifier)),
      outputs_(makeOutputs(offerDetailsUseCase_, navigator_))
{
}

OfferDetailsViewModel::Outputs
OfferDetailsViewModel::makeOutputs(const std::shared_ptr<domain::FetchOfferDetailsUseCaseType>& useCase,
                                   const std::shared_ptr<OfferDetailsNavigatorType>& navigator)
{
    // One subscription to the offer however many sections show it; a late section gets the
    // latest offer at once.
    const auto offer = showingFailure(useCase->offer(), navigator).share(1);
    // The four outlet texts map this one shared read, as the three offer texts and the image map
    // the offer's.
    const auto outlet = showingFailure(useCase->outlet(), navigator).share(1);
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
                    // Every category the offer emits starts its own image read.
                    return useCase->image()
                        .map([](const foundation::Data& bytes) { return std::optional(bytes); })
                        .catchError([category](std::exception_ptr) {
                            // A failed image read becomes that category's placeholder. So a read
                            // that throws for category C still yields placeholder(C), and the
                            // error never reaches the view.
                            return rx::Observable<std::optional<foundation::Data>>::just(
                                NSDataAsset::offerPlaceholderImageData(category));
                        });
                }),
    };
}

void OfferDetailsViewModel::start()
{
    using Redemption = std::tuple<domain::Offer, std::string, domain::Outlet>;
    // An offer or outlet that cannot be read is shown once and fails the tap, so that the button
    // comes back and the next tap reads again. The outlet's failure is shown by the merchant name's
    // own read, which then ends without a name.
    const auto navigator = navigator_;
    // This read does not go through the shared offer stream, so each execution of the action
    // subscribes to the offer again. Its error goes to showError, which fails that execution.
    const auto offer = offerDetailsUseCase_->offer().do_(
        {.onError = [navigator](std::exception_ptr error) { navigator->showError(error); }});
    // combineLatest waits until all three streams have produced a value. take(1) then ends the
    // execution after the first triple, so each tap starts at most one redemption. For example, if
    // the name arrives last, the redemption starts when it does.
    redeemOfferActionObservable_ =
        rx::combineLatest(offer, outputs_.offerOutletName, offerDetailsUseCase_->outlet())
            .take(1)
            .do_({.onNext = rx::weakly(this,
                                       [](OfferDetailsViewModel& self, const Redemption& value) {
                                           const auto& [offer, merchantName, outlet] = value;
                                           // navigateTo starts its own subscription and returns at
                                           // once, so the analytics event below is sent before any
                                           // code exists.
                                           self.navigateTo(offer, outlet, merchantName);
                                           // The event carries the merchant name, the offer's
                                           // description and its category.
                                           trackInAnalytics(GenerateCodeEvent(merchantName, offer.offerDescription(),
                                                                              offer.category()));
                                       })})
            .map([](const Redemption&) { return rx::Unit(); });
    // Each execution of the action subscribes to the observable built above.
    redeemOfferAction_.emplace(rx::weakly(
        this, [](OfferDetailsViewModel& self, const rx::Unit&) { return self.redeemOfferActionObservable(); }));
}

void OfferDetailsViewModel::navigateTo(const domain::Offer& offer, const domain::Outlet& outlet,
                                       const std::string& merchantName)
{
    // The subscription is kept in disposeBag_, not tied to the action, so it lives on after the
    // action's execution has completed.
    offerTokenUseCase_->hasTokens()
        .asObservable()
        .flatMap(
            rx::weakly(this, [offer, outlet](OfferDetailsViewModel& self,
                                             bool hasTokens) { return self.offerCodes(hasTokens, offer, outlet); }))
        .subscribe(rx::weakly(this,
                              [offer, merchantName](OfferDetailsViewModel& self, const domain::OfferCode& code) {
                                  // The code screen gets the code together with the offer and the
                                  // merchant name it was redeemed for.
                                  self.navigator_->navigateTo(code, offer, merchantName);
                              }),
                   rx::weakly(this,
                              [](OfferDetailsViewModel& self, std::exception_ptr) {
                                  // Every failure reads the same to the member.
                                  self.navigator_->showErrorAlert(
                                      localized("offerDetails.generateOfferCode.alert.error.title"),
                                      localized("offerDetails.generateOfferCode.alert.error.message"));
                              }))
        .disposed(disposeBag_);
}

rx::Observable<domain::OfferCode> OfferDetailsViewModel::offerCodes(bool hasTokens, const domain::Offer& offer,
                                                                    const domain::Outlet& outlet)
{
    // With tokens, the code is requested directly and no top-up happens.
    if (hasTokens)
        return offerCodeUseCase_->offerCode(offer, outlet, outletOffer_);
    const auto deviceID = deviceIdentifier_();
    // Without a device identifier there is nothing to top up with. The empty stream completes with
    // no code and no alert, so the tap ends silently.
    if (!deviceID)
        return rx::Observable<domain::OfferCode>::empty();
    // The activity view covers the top-up only, and never stays once the flow has gone with the
    // screen.
    auto topup = showingActivityIndicator(offerTokenUseCase_->topupOfferTokens(*deviceID).asObservable(), navigator_)
                     .asCompletable();
    // andThen starts the code request only after the top-up completes. A failed top-up skips the
    // request, and its error reaches navigateTo's alert.
    return topup.andThen(offerCodeUseCase_->offerCode(offer, outlet, outletOffer_));
}

}  // namespace app
