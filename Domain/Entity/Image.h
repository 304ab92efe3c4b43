#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/URL.h"

namespace domain {

// One picture of a lounge; a picture without an address is never shown.
class Image {
public:
    Image(std::optional<foundation::URL> url, std::string loungeCode, std::int64_t sortOrder);

    const std::optional<foundation::URL>& url() const { return url_; }
    const std::string& loungeCode() const { return loungeCode_; }
    std::int64_t sortOrder() const { return sortOrder_; }

    friend bool operator==(const Image& a, const Image& b);

private:
    std::optional<foundation::URL> url_;
    std::string loungeCode_;
    std::int64_t sortOrder_;
};

}  // namespace domain
