/*
 * Builds one lounge carousel item from a name, an image stream and a tap action. The placeholder
 * asset is read once, while the item is constructed.
 */
#include "App/UI/LoungesAndOffers/Lounges/LoungeCellViewModel.h"

#include "App/Shared/Extensions/ImagePlaceholder.h"
#include "App/Shared/UI/Styles/DataAssets.h"

namespace app {

LoungeCellViewModel::LoungeCellViewModel(std::string title, const rx::Observable<foundation::Data>& imageData,
                                         rx::Action<rx::Unit, rx::Unit> action)
    : title_(std::move(title)),
      imageData_(replacingFailure(imageData, NSDataAsset::named(Constants::imagePlaceholderDataAsset))),
      action_(std::move(action))
{
}

}  // namespace app
