#pragma once

#include "Foundation/Data.h"

#include "Rx/Action.h"
#include "Rx/Observable.h"
#include "Rx/Subjects/Variable.h"
#include "Rx/Unit.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

// One lounge row: its name, its picture and what a tap on it does.
class LoungeListCellViewModelType {
public:
    virtual ~LoungeListCellViewModelType() = default;
    virtual const std::string& title() const = 0;
    // Encoded pictures, each replacing the last; never fails.
    virtual rx::Observable<foundation::Data> imageData() const = 0;
    virtual rx::Action<rx::Unit, rx::Unit> action() const = 0;
};

using LoungeListCellViewModels = std::vector<std::shared_ptr<LoungeListCellViewModelType>>;

class LoungesListTableHeaderViewModelType {
public:
    virtual ~LoungesListTableHeaderViewModelType() = default;
    // The number of lounges, for the counted heading.
    virtual rx::Observable<std::size_t> loungesCount() = 0;
};

class LoungesListViewModelType : public LoungesListTableHeaderViewModelType {
public:
    // The navigation bar's title.
    virtual const rx::Variable<std::string>& title() const = 0;
    virtual const rx::Variable<std::string>& airportName() const = 0;
    virtual const rx::Variable<std::string>& terminalName() const = 0;
    // Every list of lounges as rows in its order; each subscription builds its own rows.
    virtual rx::Observable<LoungeListCellViewModels> loungeListCellViewModels() = 0;
};

}  // namespace app
