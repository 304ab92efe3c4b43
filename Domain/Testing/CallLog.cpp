/*
 * Each operation holds the one mutex for its whole body, so records from several threads and reads
 * never interleave; readers return copies, so a vector a caller holds does not change under later
 * records.
 */
#include "Domain/Testing/CallLog.h"

#include <algorithm>

namespace domain::testing {

void CallLog::record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> CallLog::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> CallLog::callsStartingWith(std::string_view prefix) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> matching;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
                 [prefix](const std::string& call) { return call.starts_with(prefix); });
    return matching;
}

std::size_t CallLog::count(std::string_view call) const {
    std::lock_guard lock(mutex_);
    // Counts whole-text matches only: "auth.logout" does not count an entry "auth.logout2".
    return static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), call));
}

void CallLog::clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace domain::testing
