/*
 * Builds the view model for one offer category's carousel and derives its title and view-all
 * visibility from the stream of offer cell lists. make constructs the object through the private
 * constructor, then links the proportions to the cell stream. That keeps the display mode, image
 * width ratio and aspect ratio in step with the item count. title pairs each cell list with a
 * category value, and hideViewAllButton looks only at each list's size.
 */
#include "App/UI/LoungesAndOffers/Offers/HorizontalOffersListViewModel.h"

#include "App/Shared/Extensions/CountedTitle.h"
#include "App/UI/LoungesAndOffers/Lounges/HorizontalLoungeListViewModel.h"
#include "App/UI/LoungesAndOffers/Offers/OfferCategoryExtensions.h"

#include "Rx/Operators/Map.h"
#include "Rx/Operators/Zip.h"

namespace app {

std::shared_ptr<HorizontalOffersListViewModel> HorizontalOffersListViewModel::make(
    rx::Observable<domain::OfferCategory> category, rx::Observable<HorizontalListItems> offersCellViewModels,
    rx::Action<rx::Unit, rx::Unit> listOfOffersAction)
{
    std::shared_ptr<HorizontalOffersListViewModel> viewModel(new HorizontalOffersListViewModel(
        std::move(category), std::move(offersCellViewModels), std::move(listOfOffersAction)));
    // The link is made here rather than in the constructor because the object is complete and
    // owned by a shared pointer at this point. disposeBag_ holds the subscription for the view
    // model's lifetime.
    viewModel->proportions_.follow(viewModel->itemCellViewModels_, viewModel.get(), viewModel->disposeBag_);
    return viewModel;
}

HorizontalOffersListViewModel::HorizontalOffersListViewModel(rx::Observable<domain::OfferCategory> category,
                                                             rx::Observable<HorizontalListItems> offersCellViewModels,
                                                             rx::Action<rx::Unit, rx::Unit> listOfOffersAction)
    : category_(std::move(category)), itemCellViewModels_(std::move(offersCellViewModels)),
      viewAllAction_(std::move(listOfOffersAction))
{
}

rx::Observable<std::string> HorizontalOffersListViewModel::title() const
{
    // zip pairs values by position: the n-th cell list goes with the n-th category. For example,
    // after three lists and one category there is only one title.
    return rx::zip(itemCellViewModels_, category_,
                   [](const HorizontalListItems& items, domain::OfferCategory category) {
                       return countedTitle(OfferCategory::localisationKey(category), items.size());
                   });
}

rx::Observable<bool> HorizontalOffersListViewModel::hideViewAllButton() const
{
    // Only the item count is used; the cell models themselves are never read.
    return itemCellViewModels_.map([](const HorizontalListItems& items) { return hidesViewAllButton(items.size()); });
}

}  // namespace app
