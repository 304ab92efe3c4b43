#include <mutex>

#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Traits/SharedSequence.h"

namespace rx {

namespace {

std::mutex sharingMutex;
SchedulerPtr mocked;

}  // namespace

SchedulerPtr SharingScheduler::make() {
    std::lock_guard lock(sharingMutex);
    if (mocked) return mocked;
    return MainScheduler::instance();
}

SharingScheduler::Mock::Mock(SchedulerPtr scheduler) {
    std::lock_guard lock(sharingMutex);
    previous_ = std::exchange(mocked, std::move(scheduler));
}

SharingScheduler::Mock::~Mock() {
    std::lock_guard lock(sharingMutex);
    mocked = std::move(previous_);
}

}  // namespace rx
