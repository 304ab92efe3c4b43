#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Domain/Entity/Offer.h"
#include "Domain/Entity/Outlet.h"

namespace domain {

// Builds the redemption code a member shows at an outlet: version, token identifier, outlet
// number, offer type and number of guests, each written by a fresh wheel over the encoding
// alphabet, then one check character from the check alphabet (none when the check value is 0).
// Keeps only the two alphabets, so one encoder serves any number of calls on any thread.
class Encoder {
public:
    Encoder(std::string encodingWheel, std::string checksumWheel);
    virtual ~Encoder() = default;

    // The empty text when the outlet's offerOutletId or the offer's type does not read as a
    // decimal whole number. Throws EncodingCharacterWheel::Error when the code cannot be written.
    virtual std::string encode(const Offer& offer, const Outlet& outlet, std::int64_t tokenID) const;

private:
    struct OfferCodeComponent {
        std::int64_t value;
        std::int64_t minLength;
    };

    std::string performEncoding(const std::vector<OfferCodeComponent>& components,
                                std::string_view encodingWheel, std::string_view checksumWheel) const;

    OfferCodeComponent versionNumberComponent_;
    OfferCodeComponent numberOfGuestsComponent_;
    std::string encodingWheel_;
    std::string checksumWheel_;
};

}  // namespace domain
