/*
 * Tests that Device keeps a vendor identifier in the UserDefaults file it is given. The identifier
 * must be a valid UUID, stay the same on repeat calls and after the file is reopened, differ for
 * another file, and be regenerated when the stored value does not parse. Other tests check the
 * screen scale with no screen and, under the UI test fixture, compactness and safe-area insets as
 * the key window changes.
 */
#include "PhoneUI/Services/Device.h"

#include "Foundation/UUID.h"
#include "Foundation/UserDefaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Device, VendorIdentifierIsAUUIDKeptAcrossRestarts)
{
    QTemporaryDir home;
    const std::filesystem::path file = home.filePath("defaults.plist").toStdString();
    std::string first;
    {
        // Scoped so this object is destroyed before the same file is reopened below; the later
        // match then has to come from what was written to the file.
        foundation::UserDefaults defaults(file);
        first = ui::Device::identifierForVendor(defaults);
        EXPECT_TRUE(foundation::UUID::fromString(first).has_value());
        EXPECT_EQ(ui::Device::identifierForVendor(defaults), first);
    }
    foundation::UserDefaults reopened(file);
    EXPECT_EQ(ui::Device::identifierForVendor(reopened), first);

    QTemporaryDir other;
    foundation::UserDefaults elsewhere(other.filePath("defaults.plist").toStdString());
    EXPECT_NE(ui::Device::identifierForVendor(elsewhere), first);
}

TEST(Device, DamagedVendorIdentifierIsReplaced)
{
    QTemporaryDir home;
    foundation::UserDefaults defaults(home.filePath("defaults.plist").toStdString());
    // Stores an unparsable value under the identifier's key; the call must replace it with a fresh
    // UUID and write that back under the same key.
    defaults.set("ui.identifierForVendor", "not-a-uuid");
    const std::string identifier = ui::Device::identifierForVendor(defaults);
    EXPECT_TRUE(foundation::UUID::fromString(identifier).has_value());
    EXPECT_EQ(defaults.string("ui.identifierForVendor"), identifier);
}

TEST(Device, ScaleIsOneWithoutAScreen)
{
    // Runs without the UI fixture, so the scale is read with no window set up.
    EXPECT_DOUBLE_EQ(ui::Device::screenScale(), 1.0);
}

} // namespace

#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Testing/UITest.h"

namespace {

class DeviceWindowTest : public ui::test::UITest { };

TEST_F(DeviceWindowTest, CompactMeansAScreen640PixelsAcross)
{
    EXPECT_FALSE(ui::Device::isCompact()); // the 390-point default
    ui::Window window;
    window.resize(320, 568);
    ui::Application::shared().setKeyWindow(&window);
    // At 320 points, a scale of 2 gives 640 pixels across, so the result must be compact exactly
    // when the scale is 2; at 640 points a scale of 1 gives the same pixel width.
    EXPECT_EQ(ui::Device::isCompact(), ui::Device::screenScale() == 2.0);
    window.resize(640, 1136);
    EXPECT_EQ(ui::Device::isCompact(), ui::Device::screenScale() == 1.0);
    // Clears the key window while the window still exists; with no key window the insets must
    // equal a default EdgeInsets.
    ui::Application::shared().setKeyWindow(nullptr);
    EXPECT_EQ(ui::Device::safeAreaInsets(), ui::EdgeInsets {});
}

} // namespace
