#pragma once

#include "App/Shared/UI/Views/HorizontalList/HorizontalListProportions.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewModelType.h"

#include "Rx/Disposables/DisposeBag.h"

#include <memory>

namespace app {

// The overview's lounges carousel: a counted title, view-all from two lounges on, and one
// full-width lounge when there is only one.
class HorizontalLoungeListViewModel final : public HorizontalListViewModelType,
                                            public std::enable_shared_from_this<HorizontalLoungeListViewModel> {
public:
    // The display mode follows the item counts from before this returns.
    static std::shared_ptr<HorizontalLoungeListViewModel> make(rx::Observable<HorizontalListItems> loungeCellViewModels,
                                                               rx::Action<rx::Unit, rx::Unit> listOfLoungesAction,
                                                               rx::Observable<bool> hideBottomSeperator);

    rx::Observable<std::string> title() const override;
    rx::Observable<HorizontalListItems> itemCellViewModels() const override { return itemCellViewModels_; }
    rx::Action<rx::Unit, rx::Unit> viewAllAction() const override { return viewAllAction_; }
    rx::Observable<bool> hideViewAllButton() const override;
    // Read by no view.
    rx::Observable<bool> hideBottomSeperator() const { return hideBottomSeperator_; }
    const rx::Variable<HorizontalListViewDisplayMode>& currentDisplayMode() const override
    {
        return proportions_.currentDisplayMode();
    }
    const rx::Variable<float>& imageAspectRatio() const override { return proportions_.imageAspectRatio(); }
    const rx::Variable<float>& imageWidthRatio() const override { return proportions_.imageWidthRatio(); }

    struct Constants {
        static constexpr float imageAspectRatio = 16.0F / 9.0F;
        static constexpr float imageWidthRatioInMultipleMode = 0.8F;
        static constexpr float imageWidthRatioInSingleMode = 1.0F;
    };

private:
    HorizontalLoungeListViewModel(rx::Observable<HorizontalListItems> loungeCellViewModels,
                                  rx::Action<rx::Unit, rx::Unit> listOfLoungesAction,
                                  rx::Observable<bool> hideBottomSeperator);

    rx::Observable<HorizontalListItems> itemCellViewModels_;
    rx::Action<rx::Unit, rx::Unit> viewAllAction_;
    rx::Observable<bool> hideBottomSeperator_;
    // One lounge fills the width; several scroll sideways, each a little narrower.
    HorizontalListProportions proportions_{
        HorizontalListViewDisplayMode::multiple,
        {.multiple = Constants::imageWidthRatioInMultipleMode, .single = Constants::imageWidthRatioInSingleMode},
        Constants::imageAspectRatio};
    rx::DisposeBag disposeBag_;
};

// A carousel offers view-all only from two items on.
inline bool hidesViewAllButton(std::size_t count) { return count < 2; }

}  // namespace app
