#pragma once

#include "Rx/Testing/Recorder.h"

// The domain tests' names for the one recorder.
namespace domain::test {
using rx::testing::errorAs;
using rx::testing::record;
using rx::testing::Recording;
}  // namespace domain::test
