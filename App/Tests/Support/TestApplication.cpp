// One offscreen QApplication for the whole test executable, with the app's fonts registered.
#include "App/Shared/UI/Styles/FontRegistry.h"

#include "PhoneUI/App/QtMainLoop.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {
class TestApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        app::registerApplicationFonts();
        // Main-thread work posted by the reactive layer runs as Qt events are processed.
        ui::installQtMainLoop();
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new TestApplication);
}  // namespace
