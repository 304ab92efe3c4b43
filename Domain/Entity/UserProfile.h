/*
 * Declares the member's profile and payment card as immutable values: the constructors set every
 * field, const getters read them back, and equality is defined out of line. Optional fields mark
 * data a member may lack, namely the membership dates, the card barcode and the payment card.
 */
#pragma once

#include <optional>
#include <string>

#include "Foundation/Date.h"

namespace domain {

// The payment card on the member's account, as texts.
class PaymentCard {
public:
    // Stores the number and expiry exactly as given, with no format or checksum check here.
    PaymentCard(std::string cardNumber, std::string cardExpiry);

    const std::string& cardNumber() const { return cardNumber_; }
    const std::string& cardExpiry() const { return cardExpiry_; }

    friend bool operator==(const PaymentCard& a, const PaymentCard& b);

private:
    std::string cardNumber_;
    std::string cardExpiry_;
};

enum class ConsumerType { full, unknown };

// The signed-in member. A member holds a digital membership card exactly when
// membershipCreationDate is present.
class UserProfile {
public:
    UserProfile(bool isDMCAvailable, std::string sourceCode, std::string title, std::string initial,
                std::string forename, std::string surname, std::string email, std::string phoneNumber,
                std::string membershipNumber, std::optional<foundation::Date> membershipCreationDate,
                std::optional<foundation::Date> membershipExpiryDate,
                std::optional<std::string> dmcBarcode, std::optional<PaymentCard> paymentCard,
                bool hasOfferSetId, bool hasOnwardBilling, ConsumerType consumerType);

    // The constructor takes this separately from membershipCreationDate, and nothing here ties the
    // two together.
    bool isDMCAvailable() const { return isDMCAvailable_; }
    const std::string& sourceCode() const { return sourceCode_; }
    const std::string& title() const { return title_; }
    const std::string& initial() const { return initial_; }
    const std::string& forename() const { return forename_; }
    const std::string& surname() const { return surname_; }
    const std::string& email() const { return email_; }
    const std::string& phoneNumber() const { return phoneNumber_; }
    const std::string& membershipNumber() const { return membershipNumber_; }
    // A missing date is an empty optional, not a sentinel date.
    const std::optional<foundation::Date>& membershipCreationDate() const { return membershipCreationDate_; }
    const std::optional<foundation::Date>& membershipExpiryDate() const { return membershipExpiryDate_; }
    // The constructor does not enforce the class rule, so this can be absent even when
    // membershipCreationDate is present.
    const std::optional<std::string>& dmcBarcode() const { return dmcBarcode_; }
    // Absent when no card is on file; when both profiles have one, equality uses PaymentCard's own
    // ==.
    const std::optional<PaymentCard>& paymentCard() const { return paymentCard_; }
    bool hasOfferSetId() const { return hasOfferSetId_; }
    bool hasOnwardBilling() const { return hasOnwardBilling_; }
    ConsumerType consumerType() const { return consumerType_; }

    friend bool operator==(const UserProfile& a, const UserProfile& b);

private:
    bool isDMCAvailable_;
    std::string sourceCode_;
    std::string title_;
    std::string initial_;
    std::string forename_;
    std::string surname_;
    std::string email_;
    std::string phoneNumber_;
    std::string membershipNumber_;
    std::optional<foundation::Date> membershipCreationDate_;
    std::optional<foundation::Date> membershipExpiryDate_;
    std::optional<std::string> dmcBarcode_;
    // Held by value inside the optional, so copying a profile copies the card texts too.
    std::optional<PaymentCard> paymentCard_;
    bool hasOfferSetId_;
    bool hasOnwardBilling_;
    ConsumerType consumerType_;
};

}  // namespace domain
