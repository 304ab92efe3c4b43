#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Rx/Rx.h"
#include "Rx/Testing/TestScheduler.h"

namespace rxtest {

using rx::completed;
using rx::next;
using rx::Subscription;

template <class T>
using Events = std::vector<rx::Recorded<rx::Event<T>>>;
using Subscriptions = std::vector<Subscription>;

// One error object per test, so that recorded errors compare equal.
inline std::exception_ptr testError(const std::string& what = "test error") {
    return std::make_exception_ptr(std::runtime_error(what));
}

template <class T>
rx::Recorded<rx::Event<T>> error(rx::TestTime time, std::exception_ptr e) {
    return rx::error<T>(time, std::move(e));
}

// Counts live instances, so that tests can prove a chain let go of what it captured.
struct Tracked {
    explicit Tracked(int* alive) : alive(alive) { ++*alive; }
    Tracked(const Tracked& other) : alive(other.alive) { ++*alive; }
    ~Tracked() { --*alive; }
    int* alive;
};

class MarbleTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
};

}  // namespace rxtest
