/*
 * Builds one offer cell's model. Its picture stream falls back to a placeholder chosen by the
 * offer's category, and the cell style is fixed to the subtitled form.
 */
#include "App/UI/LoungesAndOffers/Offers/OffersCellViewModel.h"

#include "App/Shared/Extensions/ImagePlaceholder.h"
#include "App/Shared/UI/Styles/DataAssets.h"

namespace app {

namespace {

const std::optional<foundation::Data>& placeholderData(domain::OfferCategory category)
{
    // spa and dining have their own placeholders. retail, unknown and any unlisted value share the
    // retail placeholder returned after the switch.
    switch (category) {
    case domain::OfferCategory::spa:
        return NSDataAsset::VT::spaOfferPlaceholderImageData();
    case domain::OfferCategory::dining:
        return NSDataAsset::VT::diningOfferPlaceholderImageData();
    case domain::OfferCategory::retail:
    case domain::OfferCategory::unknown:
        break;
    }
    return NSDataAsset::VT::retailOfferPlaceholderImageData();
}

}  // namespace

OffersCellViewModel::OffersCellViewModel(std::string title, std::string subTitle, domain::OfferCategory category,
                                         const rx::Observable<foundation::Data>& imageData,
                                         rx::Action<rx::Unit, rx::Unit> action)
    : title_(std::move(title)), subtitle_(std::move(subTitle)),
      imageData_(replacingFailure(imageData, placeholderData(category))), action_(std::move(action))
{
}

}  // namespace app
