#include "App/UI/LoungesAndOffers/Lounges/HorizontalLoungeListViewModel.h"

#include "App/Shared/Extensions/CountedTitle.h"

#include "Rx/Operators/Map.h"
#include "Rx/Weakly.h"

namespace app {

std::shared_ptr<HorizontalLoungeListViewModel> HorizontalLoungeListViewModel::make(
    rx::Observable<HorizontalListItems> loungeCellViewModels, rx::Action<rx::Unit, rx::Unit> listOfLoungesAction,
    rx::Observable<bool> hideBottomSeperator)
{
    std::shared_ptr<HorizontalLoungeListViewModel> viewModel(new HorizontalLoungeListViewModel(
        std::move(loungeCellViewModels), std::move(listOfLoungesAction), std::move(hideBottomSeperator)));
    viewModel->start();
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
    return itemCellViewModels_.map(
        [](const HorizontalListItems& items) { return countedTitle("loungesAndOffers.lounges", items.size()); });
}

rx::Observable<bool> HorizontalLoungeListViewModel::hideViewAllButton() const
{
    return itemCellViewModels_.map([](const HorizontalListItems& items) { return hidesViewAllButton(items.size()); });
}

// One lounge fills the width; several scroll sideways, each a little narrower.
void HorizontalLoungeListViewModel::start()
{
    itemCellViewModels_.map([](const HorizontalListItems& items) { return items.size(); })
        .subscribe(rx::weakly(this,
                              [](HorizontalLoungeListViewModel& self, std::size_t count) {
                                  const bool several = count > 1;
                                  self.currentDisplayMode_.setValue(several ? HorizontalListViewDisplayMode::multiple
                                                                            : HorizontalListViewDisplayMode::single);
                                  self.imageWidthRatio_.setValue(several ? Constants::imageWidthRatioInMultipleMode
                                                                         : Constants::imageWidthRatioInSingleMode);
                              }))
        .disposed(disposeBag_);
}

}  // namespace app
