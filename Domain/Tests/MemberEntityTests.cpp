/*
 * Tests equality of the member-side entities through expectEqualities, which checks both operand
 * orders and !=. Strings compare exactly but canonically, so precomposed and decomposed é match
 * while case differences do not. Optionals tell absent from empty, and dates must match exactly.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Domain/Entity/Allocation.h"
#include "Domain/Entity/AuthenticationState.h"
#include "Domain/Entity/Language.h"
#include "Domain/Entity/UserProfile.h"
#include "Domain/Entity/Visit.h"
#include "Domain/Tests/EqualityCase.h"

namespace domain {
namespace {

using foundation::Date;
using test::decomposedE;
using test::EqualityCase;
using test::expectEqualities;
using test::precomposedE;

// Defaults for the fields the table varies; each designated initializer overrides one, and
// profile() fixes the rest.
struct ProfileFields {
    bool isDMCAvailable = true;
    // Precomposed é, so a decomposed spelling can be checked as canonically equal.
    std::string forename = "Ren" + precomposedE;
    std::optional<Date> membershipExpiryDate = Date::fromTimeIntervalSince1970(2e9);
    std::optional<std::string> dmcBarcode = "QR";
    std::optional<PaymentCard> paymentCard = PaymentCard("4111", "12/30");
    bool hasOfferSetId = true;
    ConsumerType consumerType = ConsumerType::full;
};

UserProfile profile(const ProfileFields& f = {}) {
    return UserProfile(f.isDMCAvailable, "SRC", "Mr", "R", f.forename, "Smith", "r@example.com", "+44",
                       "M123", Date::fromTimeIntervalSince1970(1e9), f.membershipExpiryDate, f.dmcBarcode,
                       f.paymentCard, f.hasOfferSetId, false, f.consumerType);
}

TEST(MemberEntityTests, ProfileEqualityComparesAllSixteenFields) {
    // No card differs from an empty card and an absent barcode from an empty one, and a
    // millisecond apart in expiry is enough to differ.
    expectEqualities<UserProfile>({
        {"same", profile(), profile(), true},
        {"first field differs", profile({.isDMCAvailable = false}), profile(), false},
        {"last field differs", profile({.consumerType = ConsumerType::unknown}), profile(), false},
        {"both without card", profile({.paymentCard = std::nullopt}), profile({.paymentCard = std::nullopt}), true},
        {"no card vs empty card", profile({.paymentCard = std::nullopt}),
         profile({.paymentCard = PaymentCard("", "")}), false},
        {"card expiry differs", profile({.paymentCard = PaymentCard("4111", "01/30")}), profile(), false},
        {"absent vs empty barcode", profile({.dmcBarcode = std::nullopt}), profile({.dmcBarcode = ""}), false},
        {"expiry 1 ms apart", profile({.membershipExpiryDate = Date::fromTimeIntervalSince1970(2e9 + 0.001)}),
         profile(), false},
        {"both expiries absent", profile({.membershipExpiryDate = std::nullopt}),
         profile({.membershipExpiryDate = std::nullopt}), true},
        {"name canonically equal", profile({.forename = "Ren" + decomposedE}), profile(), true},
    });
}

TEST(MemberEntityTests, AuthenticationStatesCompareByCaseAndProfile) {
    const auto signedIn = AuthenticationState::authenticated(profile());
    // States without a profile compare by case alone; authenticated ones also compare the profile.
    expectEqualities<AuthenticationState>({
        {"same profile", signedIn, AuthenticationState::authenticated(profile()), true},
        {"profiles differ", signedIn, AuthenticationState::authenticated(profile({.hasOfferSetId = false})), false},
        {"signed out vs expired", AuthenticationState::inauthenticated(), AuthenticationState::sessionExpired(), false},
        {"signed in vs signed out", signedIn, AuthenticationState::inauthenticated(), false},
        {"signed in vs expired", signedIn, AuthenticationState::sessionExpired(), false},
        {"both expired", AuthenticationState::sessionExpired(), AuthenticationState::sessionExpired(), true},
    });
    EXPECT_EQ(signedIn.userProfile(), profile());
    // Only the authenticated case carries a profile.
    EXPECT_FALSE(AuthenticationState::inauthenticated().userProfile().has_value());
    EXPECT_FALSE(AuthenticationState::sessionExpired().userProfile().has_value());
}

Visit visit(double fee, std::string reference = "V1") {
    return Visit(std::move(reference), Date::fromTimeIntervalSince1970(10), Date::fromTimeIntervalSince1970(20),
                 "L1", 2, "GBP", fee);
}

TEST(MemberEntityTests, VisitFeeComparesNumerically) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fees follow floating-point comparison: 0.0 equals -0.0 and NaN equals nothing.
    expectEqualities<Visit>({
        {"fee differs", visit(25.0), visit(25.5), false},
        {"zero and negative zero", visit(0.0), visit(-0.0), true},
        {"NaN fee", visit(nan), visit(nan), false},
        {"reference differs in case", visit(1, "ab"), visit(1, "AB"), false},
        {"reference canonically equal", visit(1, precomposedE), visit(1, decomposedE), true},
    });
    const Visit withNaN = visit(nan);
    // With a NaN fee a visit is not even equal to itself.
    EXPECT_FALSE(withNaN == withNaN);
}

// Varies only the remaining count and the charge's type code.
Entitlement entitlement(std::int64_t remaining, std::string typeCode = "FIXS") {
    return Entitlement(VisitCharge("27.00", "GBP", std::move(typeCode)), "E", 1, 0, remaining);
}

Allocation allocation(Entitlement guest, Entitlement member, std::optional<Date> validTo) {
    return Allocation(Date::fromTimeIntervalSince1970(5), false, "", std::move(guest), std::move(member),
                      std::nullopt, validTo);
}

TEST(MemberEntityTests, AllocationComparesEntitlementsInPlaceAndOptionalDates) {
    const Entitlement guest = entitlement(2);
    const Entitlement member = entitlement(Entitlement::Constant::infinityRepresentation);
    const Date end = Date::fromTimeIntervalSince1970(99);
    // Guest and member entitlements are compared in their own places, so swapping two different
    // ones breaks equality.
    expectEqualities<Allocation>({
        {"same", allocation(guest, member, end), allocation(guest, member, end), true},
        {"validTo absent on one", allocation(guest, member, std::nullopt), allocation(guest, member, end), false},
        {"both dates absent", allocation(guest, member, std::nullopt), allocation(guest, member, std::nullopt), true},
        {"entitlements swapped", allocation(guest, member, end), allocation(member, guest, end), false},
        {"swapped equal entitlements", allocation(guest, guest, end), allocation(guest, guest, end), true},
    });
    expectEqualities<Entitlement>({
        {"type code differs", entitlement(1, "FIXS"), entitlement(1, "VARS"), false},
        {"remaining differs", entitlement(Entitlement::Constant::infinityRepresentation),
         entitlement(Entitlement::Constant::infinityRepresentation - 1), false},
    });
}

TEST(MemberEntityTests, LanguagesAndQuestionsCompareTheirTexts) {
    // Tags compare as exact text, with no folding of case or region.
    expectEqualities<Language>({
        {"same tag", Language("pt-BR"), Language("pt-BR"), true},
        {"lower-case tag", Language("pt-BR"), Language("pt-br"), false},
        {"language only", Language("pt-BR"), Language("pt"), false},
        {"both empty", Language(""), Language(""), true},
    });
    expectEqualities<FAQCategory>({
        {"sort order differs", FAQCategory("C", "Cards", 1), FAQCategory("C", "Cards", 2), false},
        {"same", FAQCategory("C", "Cards", 1), FAQCategory("C", "Cards", 1), true},
    });
    expectEqualities<FAQItem>({
        {"category differs", FAQItem("Q", "A", "C1", 1), FAQItem("Q", "A", "C2", 1), false},
        {"same", FAQItem("Q", "A", "C1", 1), FAQItem("Q", "A", "C1", 1), true},
    });
}

}  // namespace
}  // namespace domain
