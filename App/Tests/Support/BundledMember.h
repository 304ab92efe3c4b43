#pragma once

#include "Domain/Testing/FakeServices.h"

#include <string>

namespace app::testing {

// Serves a demo member of the bundled data set through the fake services: the member's visits,
// the lounges, terminals and airports they name, and the lounges' pictures from the set's
// picture folder. Signs the member in. Throws when the data set cannot be read.
void serveBundledMember(domain::testing::FakeServicesProvider& services, const std::string& bundleFolder,
                        const std::string& username);

}  // namespace app::testing
