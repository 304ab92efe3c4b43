#pragma once

#include "Foundation/Testing/TemporaryDirectory.h"
#include "Localize/Localize.h"

namespace app::testing {

// Installs the app's own text tables (English current) as the shared localisation helper while
// it lives.
class AppTables {
public:
    AppTables()
        : localize_(std::make_shared<localize::Localize>(
              std::filesystem::path(VELTORA_APP_RESOURCES) / "Localization",
              std::make_shared<foundation::UserDefaults>(defaults_.path() / "defaults.plist")))
    {
        localize::Localize::setShared(localize_);
    }
    ~AppTables() { localize::Localize::setShared(nullptr); }
    AppTables(const AppTables&) = delete;
    AppTables& operator=(const AppTables&) = delete;

    localize::Localize& localize() { return *localize_; }

private:
    foundation::testing::TemporaryDirectory defaults_;
    std::shared_ptr<localize::Localize> localize_;
};

}  // namespace app::testing
