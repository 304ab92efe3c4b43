/*
 * Defines the constructors and equality for OfferCode, OfferToken, PaymentCard and UserProfile.
 * Each constructor moves its string and optional arguments into the members and copies the rest.
 * Each equality compares every field: texts go through textEqual, so only canonical Unicode
 * equivalence counts, and dates, flags and numbers use plain ==.
 */
#include <utility>

#include "Domain/Entity/OfferCode.h"
#include "Domain/Entity/TextEquality.h"
#include "Domain/Entity/UserProfile.h"

namespace domain {

using detail::textEqual;

// Strings are taken by value and moved in, so a caller passing temporaries pays no copy; the date
// and the token ID are copied.
OfferCode::OfferCode(std::string code, foundation::Date creationDate, bool isSynced, std::string offerID,
                     std::string offerOutletID, std::int64_t offerTokenID)
    : code_(std::move(code)), creationDate_(creationDate), isSynced_(isSynced),
      offerID_(std::move(offerID)), offerOutletID_(std::move(offerOutletID)),
      offerTokenID_(offerTokenID) {}

// Texts that differ only in Unicode normalisation, such as a precomposed é versus e plus a
// combining accent, still match, but a difference in letter case does not.
bool operator==(const OfferCode& a, const OfferCode& b) {
    return textEqual(a.code_, b.code_) && a.creationDate_ == b.creationDate_ &&
           a.isSynced_ == b.isSynced_ && textEqual(a.offerID_, b.offerID_) &&
           textEqual(a.offerOutletID_, b.offerOutletID_) && a.offerTokenID_ == b.offerTokenID_;
}

OfferToken::OfferToken(std::int64_t tokenID, std::string deviceID, bool hasBeenUsed)
    : tokenID_(tokenID), deviceID_(std::move(deviceID)), hasBeenUsed_(hasBeenUsed) {}

// hasBeenUsed takes part, so the same token before and after it is spent compares unequal.
bool operator==(const OfferToken& a, const OfferToken& b) {
    return a.tokenID_ == b.tokenID_ && textEqual(a.deviceID_, b.deviceID_) &&
           a.hasBeenUsed_ == b.hasBeenUsed_;
}

PaymentCard::PaymentCard(std::string cardNumber, std::string cardExpiry)
    : cardNumber_(std::move(cardNumber)), cardExpiry_(std::move(cardExpiry)) {}

// Both texts are compared canonically with blanks counting, so a card number written with spaces
// differs from the same digits written without them.
bool operator==(const PaymentCard& a, const PaymentCard& b) {
    return textEqual(a.cardNumber_, b.cardNumber_) && textEqual(a.cardExpiry_, b.cardExpiry_);
}

// Nothing here checks the optional membership dates or barcode against isDMCAvailable; the values
// are stored exactly as passed.
UserProfile::UserProfile(bool isDMCAvailable, std::string sourceCode, std::string title,
                         std::string initial, std::string forename, std::string surname,
                         std::string email, std::string phoneNumber, std::string membershipNumber,
                         std::optional<foundation::Date> membershipCreationDate,
                         std::optional<foundation::Date> membershipExpiryDate,
                         std::optional<std::string> dmcBarcode, std::optional<PaymentCard> paymentCard,
                         bool hasOfferSetId, bool hasOnwardBilling, ConsumerType consumerType)
    : isDMCAvailable_(isDMCAvailable), sourceCode_(std::move(sourceCode)), title_(std::move(title)),
      initial_(std::move(initial)), forename_(std::move(forename)), surname_(std::move(surname)),
      email_(std::move(email)), phoneNumber_(std::move(phoneNumber)),
      membershipNumber_(std::move(membershipNumber)), membershipCreationDate_(membershipCreationDate),
      membershipExpiryDate_(membershipExpiryDate), dmcBarcode_(std::move(dmcBarcode)),
      paymentCard_(std::move(paymentCard)), hasOfferSetId_(hasOfferSetId),
      hasOnwardBilling_(hasOnwardBilling), consumerType_(consumerType) {}

// dmcBarcode goes through optionalTextEqual, so two absent barcodes match but absent versus
// present does not. paymentCard uses std::optional's ==, which calls PaymentCard's operator== only
// when both cards are present.
bool operator==(const UserProfile& a, const UserProfile& b) {
    return a.isDMCAvailable_ == b.isDMCAvailable_ && textEqual(a.sourceCode_, b.sourceCode_) &&
           textEqual(a.title_, b.title_) && textEqual(a.initial_, b.initial_) &&
           textEqual(a.forename_, b.forename_) && textEqual(a.surname_, b.surname_) &&
           textEqual(a.email_, b.email_) && textEqual(a.phoneNumber_, b.phoneNumber_) &&
           textEqual(a.membershipNumber_, b.membershipNumber_) &&
           a.membershipCreationDate_ == b.membershipCreationDate_ &&
           a.membershipExpiryDate_ == b.membershipExpiryDate_ && detail::optionalTextEqual(a.dmcBarcode_, b.dmcBarcode_) &&
           a.paymentCard_ == b.paymentCard_ && a.hasOfferSetId_ == b.hasOfferSetId_ &&
           a.hasOnwardBilling_ == b.hasOnwardBilling_ && a.consumerType_ == b.consumerType_;
}

}  // namespace domain
