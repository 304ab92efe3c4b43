#include "PhoneUI/Services/Device.h"

#include "Foundation/UUID.h"
#include "Foundation/UserDefaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Device, VendorIdentifierIsAUUIDKeptAcrossRestarts) {
  QTemporaryDir home;
  const std::filesystem::path file = home.filePath("defaults.plist").toStdString();
  std::string first;
  {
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

TEST(Device, DamagedVendorIdentifierIsReplaced) {
  QTemporaryDir home;
  foundation::UserDefaults defaults(home.filePath("defaults.plist").toStdString());
  defaults.set("ui.identifierForVendor", "not-a-uuid");
  const std::string identifier = ui::Device::identifierForVendor(defaults);
  EXPECT_TRUE(foundation::UUID::fromString(identifier).has_value());
  EXPECT_EQ(defaults.string("ui.identifierForVendor"), identifier);
}

TEST(Device, ScaleIsOneWithoutAScreen) { EXPECT_DOUBLE_EQ(ui::Device::screenScale(), 1.0); }

}  // namespace
