#pragma once

#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewModelType.h"

#include "Rx/Observable.h"
#include "Rx/Subjects/Variable.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

using HorizontalListViewModels = std::vector<std::shared_ptr<HorizontalListViewModelType>>;

// The overview's title block: the airport's name over the terminal's.
class LoungesAndOffersTitleViewModelType {
public:
    virtual ~LoungesAndOffersTitleViewModelType() = default;
    virtual const rx::Variable<std::string>& airportName() const = 0;
    virtual const rx::Variable<std::string>& terminalName() const = 0;
};

class HorizontalLoungeListViewModelType {
public:
    virtual ~HorizontalLoungeListViewModelType() = default;
    // The lounges carousel's model; every subscription builds its own.
    virtual rx::Observable<std::shared_ptr<HorizontalListViewModelType>> loungesViewModel() = 0;
};

class OffersCategoriesViewModelType {
public:
    virtual ~OffersCategoriesViewModelType() = default;
    // One carousel model per offer category, in display order; every subscription builds its own.
    virtual rx::Observable<HorizontalListViewModels> offersViewModel() = 0;
};

class LoungesAndOffersViewModelType : public HorizontalLoungeListViewModelType,
                                      public LoungesAndOffersTitleViewModelType,
                                      public OffersCategoriesViewModelType {
public:
    // The navigation bar's title.
    virtual const rx::Variable<std::string>& title() const = 0;
};

}  // namespace app
