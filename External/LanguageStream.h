#pragma once

#include "Localize/Localize.h"
#include "Rx/Rx.h"

#include <memory>
#include <string>

namespace external {

// The current language code of `localize`: at once on subscription, then after every change,
// delivered on `scheduler` (the main scheduler unless told otherwise).
rx::Observable<std::string> currentLanguageCode(std::shared_ptr<localize::Localize> localize,
                                                rx::SchedulerPtr scheduler = rx::MainScheduler::instance());

} // namespace external
