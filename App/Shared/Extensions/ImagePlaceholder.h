#pragma once

#include "Foundation/Data.h"

#include "Rx/Observable.h"

#include <optional>

namespace app {

// The pictures of `images` with a failure replaced, unreported, by the placeholder's bytes and
// the end, or by the end alone when there is no placeholder.
rx::Observable<foundation::Data> replacingFailure(const rx::Observable<foundation::Data>& images,
                                                  const std::optional<foundation::Data>& placeholder);

}  // namespace app
