#pragma once

#include "App/Tests/Support/ActivityRecorder.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/SceneRecorder.h"

#include "Domain/Testing/FakeServices.h"

#include <gtest/gtest.h>

#include <memory>

namespace app::testing {

// What a screen's navigator is built over in a test: the texts, fake services, and the
// application navigator and activity view recording what they are asked.
class NavigatorFakes : public ::testing::Test {
protected:
    AppTables tables;
    std::shared_ptr<domain::testing::FakeServicesProvider> services =
        std::make_shared<domain::testing::FakeServicesProvider>();
    std::shared_ptr<SceneRecorder> appNavigator = std::make_shared<SceneRecorder>();
    std::shared_ptr<ActivityRecorder> presenter = std::make_shared<ActivityRecorder>();
};

}  // namespace app::testing
