/*
 * Declares the view model that a profile title view reads: a stream of title strings.
 */
#pragma once

#include "Rx/Observable.h"

#include <string>

namespace app {

class ProfileTitleViewModelType {
public:
    virtual ~ProfileTitleViewModelType() = default;
    virtual rx::Observable<std::string> profileTitle() const = 0;
};

}  // namespace app
