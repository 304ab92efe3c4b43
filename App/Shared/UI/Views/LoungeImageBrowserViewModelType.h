#pragma once

#include "Foundation/Data.h"

#include "Rx/Observable.h"

namespace app {

// The picture that heads a lounge's page, as encoded bytes; each element replaces the last. The
// models replace failures with placeholder bytes.
class LoungeImageBrowserViewModelType {
public:
    virtual ~LoungeImageBrowserViewModelType() = default;
    virtual rx::Observable<foundation::Data> loungeImage() = 0;
};

}  // namespace app
