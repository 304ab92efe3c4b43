#pragma once

#include "App/Shared/UI/Views/HorizontalList/HorizontalListProportions.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewModelType.h"

#include "Domain/Entity/OfferCategory.h"

#include "Rx/Disposables/DisposeBag.h"

#include <memory>

namespace app {

// One offer category's carousel: a counted title by category, view-all from two offers on, and
// one wide offer when there is only one.
class HorizontalOffersListViewModel final : public HorizontalListViewModelType,
                                            public std::enable_shared_from_this<HorizontalOffersListViewModel> {
public:
    // The display mode follows the item counts from before this returns.
    static std::shared_ptr<HorizontalOffersListViewModel> make(rx::Observable<domain::OfferCategory> category,
                                                               rx::Observable<HorizontalListItems> offersCellViewModels,
                                                               rx::Action<rx::Unit, rx::Unit> listOfOffersAction);

    rx::Observable<std::string> title() const override;
    rx::Observable<HorizontalListItems> itemCellViewModels() const override { return itemCellViewModels_; }
    rx::Action<rx::Unit, rx::Unit> viewAllAction() const override { return viewAllAction_; }
    rx::Observable<bool> hideViewAllButton() const override;
    // Read by no view: always true.
    rx::Observable<bool> hideBottomSeperator() const { return rx::Observable<bool>::just(true); }
    const rx::Variable<HorizontalListViewDisplayMode>& currentDisplayMode() const override
    {
        return proportions_.currentDisplayMode();
    }
    const rx::Variable<float>& imageAspectRatio() const override { return proportions_.imageAspectRatio(); }
    const rx::Variable<float>& imageWidthRatio() const override { return proportions_.imageWidthRatio(); }

    struct Constants {
        static constexpr float imageAspectRatioInMultipleMode = 4.0F / 3.0F;
        static constexpr float imageAspectRatioInSingleMode = 16.0F / 9.0F;
        static constexpr float imageWidthRatioInMultipleMode = 0.6F;
        static constexpr float imageWidthRatioInSingleMode = 1.0F;
    };

private:
    HorizontalOffersListViewModel(rx::Observable<domain::OfferCategory> category,
                                  rx::Observable<HorizontalListItems> offersCellViewModels,
                                  rx::Action<rx::Unit, rx::Unit> listOfOffersAction);

    rx::Observable<domain::OfferCategory> category_;
    rx::Observable<HorizontalListItems> itemCellViewModels_;
    rx::Action<rx::Unit, rx::Unit> viewAllAction_;
    // One offer takes the full width in the wide proportions; several scroll sideways, narrower.
    HorizontalListProportions proportions_{
        HorizontalListViewDisplayMode::single,
        {.multiple = Constants::imageWidthRatioInMultipleMode, .single = Constants::imageWidthRatioInSingleMode},
        {.multiple = Constants::imageAspectRatioInMultipleMode, .single = Constants::imageAspectRatioInSingleMode}};
    rx::DisposeBag disposeBag_;
};

}  // namespace app
