/*
 * Turns an offer, an outlet and a token identifier into a redemption code. Both identifiers are
 * first read as signed decimals, and a failed read yields the empty code. Each component is then
 * written with the encoding alphabet and concatenated. One check character for the payload's
 * weighted sum follows.
 */
#include "Domain/Base29Encoder/Encoder.h"

#include <optional>
#include <utility>

#include "Domain/Base29Encoder/EncodingCharacterWheel.h"

namespace domain {

namespace {

// An optional sign and one or more ASCII digits, within the 64-bit signed range.
std::optional<std::int64_t> readDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign or empty text has no digits and is rejected.
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Accumulate on the negative side, which holds one more value than the positive side.
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_sub_overflow(value, digit, &value)) {
            return std::nullopt;
        }
    }
    if (negative) return value;
    // Nineteen digits reading 9223372036854775808 land exactly on INT64_MIN, whose negation would
    // overflow.
    if (value == INT64_MIN) return std::nullopt;
    return -value;
}

}  // namespace

Encoder::Encoder(std::string encodingWheel, std::string checksumWheel)
    : versionNumberComponent_{0, 1}, numberOfGuestsComponent_{0, 1},
      encodingWheel_(std::move(encodingWheel)), checksumWheel_(std::move(checksumWheel)) {}

std::string Encoder::encode(const Offer& offer, const Outlet& outlet, std::int64_t tokenID) const {
    const auto outletNumber = readDecimal(outlet.offerOutletId());
    const auto offerType = readDecimal(offer.type());
    if (!outletNumber || !offerType) return {};
    // The order fixes the code's layout: version, token padded to six characters, outlet to five,
    // offer type to one, then guests.
    return performEncoding({versionNumberComponent_, {tokenID, 6}, {*outletNumber, 5}, {*offerType, 1},
                            numberOfGuestsComponent_},
                           encodingWheel_, checksumWheel_);
}

std::string Encoder::performEncoding(const std::vector<OfferCodeComponent>& components,
                                     std::string_view encodingWheel, std::string_view checksumWheel) const {
    std::string payload;
    for (const auto& component : components) {
        // A new wheel per component restarts the rotation at 0 for each component, so a
        // component's characters depend only on its own value and length.
        payload += EncodingCharacterWheel(encodingWheel).encode(component.value, component.minLength);
    }
    // The sum uses a wheel at rotation 0 that never rotates, so it weighs the raw alphabet index
    // of each payload character.
    const std::int64_t sum = EncodingCharacterWheel(encodingWheel).checksum(payload);
    EncodingCharacterWheel checkWheel(checksumWheel);
    if (checkWheel.base() == 0) throw EncodingCharacterWheel::Error::alphabetTooShort();
    // Minimum length 0: a check value of 0 writes no character.
    return payload + checkWheel.encode(sum % checkWheel.base(), 0);
}

}  // namespace domain
