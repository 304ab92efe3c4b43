#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace domain::testing {

// The calls that fakes received, in order, as texts such as "auth.logout" or
// "update.update(retrieveLatestThenPersist,en,true)". Shared by the fakes of one services object
// so that tests can check the order of calls across services. Safe to record from any thread.
class CallLog {
public:
    void record(std::string call);
    std::vector<std::string> calls() const;
    // The calls whose text starts with `prefix` ("auth." for one service).
    std::vector<std::string> callsStartingWith(std::string_view prefix) const;
    std::size_t count(std::string_view call) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

}  // namespace domain::testing
