#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/URL.h"

namespace domain {

// A picture of an offer; equality looks at offerId and imageId only.
class OfferImage {
public:
    // url is absent when urlString does not parse as a web address.
    OfferImage(std::string imageId, const std::string& urlString, std::string offerId,
               std::int64_t displayPriority);

    const std::string& imageId() const { return imageId_; }
    const std::optional<foundation::URL>& url() const { return url_; }
    const std::string& offerId() const { return offerId_; }
    std::int64_t displayPriority() const { return displayPriority_; }

    friend bool operator==(const OfferImage& a, const OfferImage& b);

private:
    std::string imageId_;
    std::optional<foundation::URL> url_;
    std::string offerId_;
    std::int64_t displayPriority_;
};

}  // namespace domain
