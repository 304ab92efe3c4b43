/*
 * The lounges carousel model derives its title and view-all visibility from the size of each item
 * list it was given. make ties the display proportions to the same list once the object exists.
 */
#include "App/UI/LoungesAndOffers/Lounges/HorizontalLoungeListViewModel.h"

#include "App/Shared/Extensions/CountedTitle.h"

#include "Rx/Operators/Map.h"

namespace app {

std::shared_ptr<HorizontalLoungeListViewModel> HorizontalLoungeListViewModel::make(
    rx::Observable<HorizontalListItems> loungeCellViewModels, rx::Action<rx::Unit, rx::Unit> listOfLoungesAction,
    rx::Observable<bool> hideBottomSeperator)
{
    std::shared_ptr<HorizontalLoungeListViewModel> viewModel(new HorizontalLoungeListViewModel(
        std::move(loungeCellViewModels), std::move(listOfLoungesAction), std::move(hideBottomSeperator)));
    // follow needs the constructed object and its dispose bag, so it runs here instead of in the
    // constructor.
    viewModel->proportions_.follow(viewModel->itemCellViewModels_, viewModel.get(), viewModel->disposeBag_);
    return viewModel;
}

HorizontalLoungeListViewModel::HorizontalLoungeListViewModel(rx::Observable<HorizontalListItems> loungeCellViewModels,
                                                             rx::Action<rx::Unit, rx::Unit> listOfLoungesAction,
                                                             rx::Observable<bool> hideBottomSeperator)
    : itemCellViewModels_(std::move(loungeCellViewModels)), viewAllAction_(std::move(listOfLoungesAction)),
      hideBottomSeperator_(std::move(hideBottomSeperator))
{
}

rx::Observable<std::string> HorizontalLoungeListViewModel::title() const
{
    // The title counts the items in each emitted list.
    return itemCellViewModels_.map(
        [](const HorizontalListItems& items) { return countedTitle("loungesAndOffers.lounges", items.size()); });
}

rx::Observable<bool> HorizontalLoungeListViewModel::hideViewAllButton() const
{
    // The button is hidden for 0 or 1 lounge and shown from 2 on.
    return itemCellViewModels_.map([](const HorizontalListItems& items) { return hidesViewAllButton(items.size()); });
}

}  // namespace app
