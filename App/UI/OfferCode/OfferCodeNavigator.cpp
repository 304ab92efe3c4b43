/*
 * Builds the offer code screen from the stored code, offer and merchant name and gives the view
 * model this navigator. It holds the controller only weakly, so the caller owns it.
 */
#include "App/UI/OfferCode/OfferCodeNavigator.h"

#include "App/UI/OfferCode/OfferCodeViewController.h"

namespace app {

OfferCodeNavigator::OfferCodeNavigator(domain::OfferCode with, domain::Offer offer, std::string merchantName,
                                       std::shared_ptr<AppNavigatorType> appNavigator)
    : appNavigator_(std::move(appNavigator)), offerCode_(std::move(with)), offer_(std::move(offer)),
      merchantName_(std::move(merchantName))
{
}

std::shared_ptr<ui::ViewController> OfferCodeNavigator::start()
{
    // shared_from_this requires that a shared_ptr already owns this navigator; otherwise it throws
    // std::bad_weak_ptr.
    auto viewModel = OfferCodeViewModel::make(offerCode_, offer_, merchantName_, shared_from_this());
    auto controller = OfferCodeViewController::make(viewModel);
    viewController_ = controller;
    return controller;
}

void OfferCodeNavigator::dismissOfferCode()
{
    if (auto controller = viewController_.lock())
        controller->dismiss(true);
}

}  // namespace app
