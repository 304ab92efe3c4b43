#pragma once

#include "Rx/Observable.h"

#include <optional>
#include <string>

namespace app {

// One labelled line of the membership card.
class DMCInfoViewModelType {
public:
    virtual ~DMCInfoViewModelType() = default;
    // Fixed English, shown in every language.
    virtual const std::string& title() const = 0;
    // Each present text becomes the line's value; an absent one leaves the last value shown.
    virtual rx::Observable<std::optional<std::string>> value() const = 0;
    // A line that reports a problem shows its title in the error colour.
    virtual bool isError() const = 0;
};

}  // namespace app
