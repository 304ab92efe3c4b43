// The toolkit and navigation tests share the harness's offscreen application, with the app's
// fonts registered and the reactive main loop on Qt's, before any test makes a view; the main
// bundle is the app's, so screens read the configuration the app ships with.
#include "App/Shared/UI/Styles/FontRegistry.h"

#include "Foundation/Bundle.h"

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
        foundation::Bundle::setMain(std::make_shared<foundation::Bundle>(VELTORA_APP_BUNDLE));
    }
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new AppTestSetup);
}  // namespace
