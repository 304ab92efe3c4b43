/*
 * Holds one offer row's texts, tap action and picture stream. The picture stream is wrapped once,
 * at construction, so that an error from the source is replaced by the category's placeholder.
 */
#include "App/UI/OffersList/OffersListCellViewModel.h"

#include "App/Shared/UI/Styles/DataAssets.h"

#include "Rx/Operators/CatchError.h"

namespace app {

OffersListCellViewModel::OffersListCellViewModel(std::string title, std::string subtitle,
                                                 domain::OfferCategory category,
                                                 const rx::Observable<foundation::Data>& imageData,
                                                 rx::Action<rx::Unit, rx::Unit> action)
    : title_(std::move(title)), subtitle_(std::move(subtitle)),
      imageData_(imageData.catchError([category](std::exception_ptr) {
          // Looked up only when the source fails, using the category captured by value in the
          // lambda.
          const auto& placeholder = NSDataAsset::offerPlaceholderImageData(category);
          return placeholder ? rx::Observable<foundation::Data>::just(*placeholder)
                             : rx::Observable<foundation::Data>::empty();
      })),
      action_(std::move(action))
{
}

}  // namespace app
