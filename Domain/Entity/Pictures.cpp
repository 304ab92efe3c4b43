/*
 * Builds and compares the two picture entities: the lounge Image and the OfferImage.
 */
#include "Domain/Entity/Image.h"
#include "Domain/Entity/OfferImage.h"

#include <utility>

#include "Domain/Entity/TextEquality.h"

namespace domain {

using detail::textEqual;

Image::Image(std::optional<foundation::URL> url, std::string loungeCode, std::int64_t sortOrder)
    : url_(std::move(url)), loungeCode_(std::move(loungeCode)), sortOrder_(sortOrder) {}

// url uses std::optional's ==, so two images without URLs match when their lounge code and
// sortOrder match.
bool operator==(const Image& a, const Image& b) {
    return a.url_ == b.url_ && textEqual(a.loungeCode_, b.loungeCode_) && a.sortOrder_ == b.sortOrder_;
}

// The result of URL::fromString goes straight into the optional url_, so an unparsable string
// yields an OfferImage without a URL rather than a failure.
OfferImage::OfferImage(std::string imageId, const std::string& urlString, std::string offerId,
                       std::int64_t displayPriority)
    : imageId_(std::move(imageId)), url_(foundation::URL::fromString(urlString)),
      offerId_(std::move(offerId)), displayPriority_(displayPriority) {}

// url and displayPriority are ignored.
bool operator==(const OfferImage& a, const OfferImage& b) {
    return textEqual(a.offerId_, b.offerId_) && textEqual(a.imageId_, b.imageId_);
}

}  // namespace domain
