#pragma once

#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewModelType.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Observable.h"
#include "Rx/Subjects/Variable.h"
#include "Rx/Weakly.h"

#include <cstddef>
#include <optional>

namespace app {

// A carousel's display mode and picture proportions, which follow its item count: one item (or
// none) fills the width, several scroll sideways. The carousel's model holds one and hands out its
// variables as its own.
class HorizontalListProportions {
public:
    struct Ratios {
        float multiple;
        float single;
    };

    // The mode starts as `initialMode`, the ratios at their multiple values. Without
    // `imageAspectRatios` the aspect ratio is `imageAspectRatio` for good and never set again.
    HorizontalListProportions(HorizontalListViewDisplayMode initialMode, Ratios imageWidthRatios,
                              float imageAspectRatio);
    HorizontalListProportions(HorizontalListViewDisplayMode initialMode, Ratios imageWidthRatios,
                              Ratios imageAspectRatios);

    const rx::Variable<HorizontalListViewDisplayMode>& currentDisplayMode() const { return currentDisplayMode_; }
    const rx::Variable<float>& imageAspectRatio() const { return imageAspectRatio_; }
    const rx::Variable<float>& imageWidthRatio() const { return imageWidthRatio_; }

    // For the count of every list `items` delivers while `owner` lives: the mode, then the width
    // ratio, then the aspect ratio where it follows the mode, each set even when unchanged.
    // `owner` (handing out weak references to itself) holds this object; the subscription goes to
    // its bag.
    template <class Owner>
    void follow(const rx::Observable<HorizontalListItems>& items, Owner* owner, rx::DisposeBag& disposedBy)
    {
        // While the owner lives, so does this object.
        itemCounts(items)
            .subscribe(rx::weakly(owner, [this](Owner&, std::size_t count) { setItemCount(count); }))
            .disposed(disposedBy);
    }

private:
    static rx::Observable<std::size_t> itemCounts(const rx::Observable<HorizontalListItems>& items);
    void setItemCount(std::size_t count);

    const Ratios imageWidthRatios_;
    const std::optional<Ratios> imageAspectRatios_;
    rx::Variable<HorizontalListViewDisplayMode> currentDisplayMode_;
    rx::Variable<float> imageAspectRatio_;
    rx::Variable<float> imageWidthRatio_;
};

}  // namespace app
