#pragma once

#include "App/Shared/UI/Views/HorizontalList/HorizontalListItemViewModelType.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewLayoutMath.h"

#include "Rx/Action.h"
#include "Rx/Observable.h"
#include "Rx/Subjects/Variable.h"
#include "Rx/Unit.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

using HorizontalListItems = std::vector<std::shared_ptr<HorizontalListItemViewModelType>>;

// What a titled carousel shows and does.
class HorizontalListViewModelType {
public:
    virtual ~HorizontalListViewModelType() = default;
    virtual rx::Observable<std::string> title() const = 0;
    // Each list replaces the whole row; on the main thread, never failing.
    virtual rx::Observable<HorizontalListItems> itemCellViewModels() const = 0;
    virtual rx::Action<rx::Unit, rx::Unit> viewAllAction() const = 0;
    virtual rx::Observable<bool> hideViewAllButton() const = 0;
    virtual const rx::Variable<HorizontalListViewDisplayMode>& currentDisplayMode() const = 0;
    // Picture width divided by picture height.
    virtual const rx::Variable<float>& imageAspectRatio() const = 0;
    // Picture width as a share of the width the items are laid out in.
    virtual const rx::Variable<float>& imageWidthRatio() const = 0;
};

}  // namespace app
