#pragma once

#include "Rx/Observable.h"

#include <string>

namespace app {

// The texts over the visit history: each in the current language, again on every change.
class VisitHistoryHeaderViewModelType {
public:
    virtual ~VisitHistoryHeaderViewModelType() = default;
    virtual rx::Observable<std::string> title() const = 0;
    virtual rx::Observable<std::string> note() const = 0;
};

}  // namespace app
