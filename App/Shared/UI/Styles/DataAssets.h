#pragma once

#include "Domain/Entity/OfferCategory.h"
#include "Foundation/Data.h"

#include <optional>
#include <string_view>

namespace app::NSDataAsset {

// The bytes of the data asset `name` among the app's resources; nothing when it is missing.
std::optional<foundation::Data> named(std::string_view name);

// The placeholder pictures, each looked up once per run; a missing asset stays missing.
namespace VT {
const std::optional<foundation::Data>& loungePlaceholderImageData();
const std::optional<foundation::Data>& spaOfferPlaceholderImageData();
const std::optional<foundation::Data>& retailOfferPlaceholderImageData();
const std::optional<foundation::Data>& diningOfferPlaceholderImageData();
}  // namespace VT

// The placeholder picture of an offer's category; an offer of no known category looks like a
// retail one.
const std::optional<foundation::Data>& offerPlaceholderImageData(domain::OfferCategory category);

}  // namespace app::NSDataAsset
