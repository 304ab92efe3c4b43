/*
 * Builds a lounge row's model: it keeps the name and the command and wraps the picture stream so a
 * failure yields the shared lounge placeholder.
 */
#include "App/UI/LoungesList/LoungeListCellViewModel.h"

#include "App/Shared/Extensions/ImagePlaceholder.h"
#include "App/Shared/UI/Styles/DataAssets.h"

namespace app {

LoungeListCellViewModel::LoungeListCellViewModel(std::string title, const rx::Observable<foundation::Data>& imageData,
                                                 rx::Action<rx::Unit, rx::Unit> action)
    : title_(std::move(title)),
      imageData_(replacingFailure(imageData, NSDataAsset::VT::loungePlaceholderImageData())),
      action_(std::move(action))
{
}

}  // namespace app
