#pragma once

#include "Domain/Entity/UserProfile.h"

#include <string>

namespace external {

// The wallet pass of `member`'s digital membership card: a zip holding pass.json (built from
// `passTemplate`, the template document's JSON text) and manifest.json with the SHA-1 digest of
// every other file. Throws std::invalid_argument when the member has no digital card.
std::string buildPassPackage(const std::string& passTemplate, const domain::UserProfile& member);

} // namespace external
