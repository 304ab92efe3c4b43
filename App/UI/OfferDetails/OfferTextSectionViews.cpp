/*
 * Supplies the offer-specific text sections: open hours, description, closest gate and location.
 * Each concrete section passes its title's localization key, its two accessibility identifiers and
 * one text stream from its view model to a shared base. offerHeading makes every section's title
 * upper-case and language-following, whatever the caller passed.
 */
#include "App/UI/OfferDetails/OfferTextSectionViews.h"

namespace app {

namespace {
// Offer headings are set in capitals and follow the language.
TextSectionView::Texts offerHeading(TextSectionView::Texts texts)
{
    // These two settings overwrite the caller's values, so every offer section gets the same
    // heading treatment.
    texts.uppercasedTitle = true;
    texts.heading = TextSectionView::Heading::followsLanguage;
    return texts;
}
}  // namespace

// The text stream is only stored here; nothing subscribes to it during construction.
OfferTextSectionView::OfferTextSectionView(Texts texts, rx::Observable<std::string> text)
    : TextSectionView(offerHeading(std::move(texts))), text_(std::move(text))
{
}

// The base is built before viewModel_, so the stream is read from the parameter while it is still
// valid. Only afterwards is the pointer moved into the member.
OfferOpenHoursView::OfferOpenHoursView(std::shared_ptr<OfferOpenHoursViewModelType> viewModel)
    : OfferTextSectionView({"offerDetails.openingHours", "offerOpenHoursTitle", "offerOpenHoursContent"},
                           viewModel->openHoursDescription()),
      viewModel_(std::move(viewModel))
{
}

OfferDescriptionView::OfferDescriptionView(std::shared_ptr<OfferDescriptionViewModelType> viewModel)
    : OfferTextSectionView({"offerDetails.offerDescription", "offerDescriptionTitle", "offerDescriptionContent"},
                           viewModel->offerDescription()),
      viewModel_(std::move(viewModel))
{
}

OfferClosestGateView::OfferClosestGateView(std::shared_ptr<OfferClosestGateViewModelType> viewModel)
    : OfferTextSectionView({"offerDetails.closestGate", "offerClosestGateTitle", "offerClosestGateContent"},
                           viewModel->closestGateDescription()),
      viewModel_(std::move(viewModel))
{
}

OfferLocationView::OfferLocationView(std::shared_ptr<OfferLocationViewModelType> viewModel)
    : OfferTextSectionView({"offerDetails.location", "offerLocationTitle", "offerLocationContent"},
                           viewModel->locationDescription()),
      viewModel_(std::move(viewModel))
{
}

}  // namespace app
