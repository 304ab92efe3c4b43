// The toolkit and navigation tests share the harness's offscreen application, with the app's
// fonts registered and the reactive main loop on Qt's, before any test makes a view.
#include "App/Shared/UI/Styles/FontRegistry.h"

#include "PhoneUI/App/QtMainLoop.h"
#include "PhoneUI/Testing/UITest.h"

#include <gtest/gtest.h>

namespace {
class AppTestSetup : public ::testing::Environment {
public:
    void SetUp() override
    {
        ui::test::ensureApplication();
        app::registerApplicationFonts();
        ui::installQtMainLoop();
    }
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new AppTestSetup);
}  // namespace
