/*
 * Implements Language, FAQCategory, FAQItem, the terminal and airport benefit bundles, and
 * AuthenticationState. The plain value types compare every field. The bundles compare their
 * vectors element by element in order. AuthenticationState wraps a variant that holds a
 * UserProfile, an Inauthenticated marker or a SessionExpired marker, and it is built through its
 * three factories.
 */
#include <utility>

#include "Domain/Entity/AuthenticationState.h"
#include "Domain/Entity/Benefits.h"
#include "Domain/Entity/Language.h"
#include "Domain/Entity/TextEquality.h"

namespace domain {

using detail::textEqual;

Language::Language(std::string code) : code_(std::move(code)) {}

bool operator==(const Language& a, const Language& b) { return textEqual(a.code_, b.code_); }

FAQCategory::FAQCategory(std::string code, std::string title, std::int64_t sortOrder)
    : code_(std::move(code)), title_(std::move(title)), sortOrder_(sortOrder) {}

// sortOrder takes part, so moving a category to another position makes it unequal.
bool operator==(const FAQCategory& a, const FAQCategory& b) {
    return textEqual(a.code_, b.code_) && textEqual(a.title_, b.title_) && a.sortOrder_ == b.sortOrder_;
}

FAQItem::FAQItem(std::string question, std::string answer, std::string categoryCode,
                 std::int64_t sortOrder)
    : question_(std::move(question)), answer_(std::move(answer)),
      categoryCode_(std::move(categoryCode)), sortOrder_(sortOrder) {}

bool operator==(const FAQItem& a, const FAQItem& b) {
    return textEqual(a.question_, b.question_) && textEqual(a.answer_, b.answer_) &&
           textEqual(a.categoryCode_, b.categoryCode_) && a.sortOrder_ == b.sortOrder_;
}

TerminalBenefits::TerminalBenefits(Terminal terminal, std::vector<Lounge> lounges,
                                   std::vector<OfferData> offersData)
    : terminal_(std::move(terminal)), lounges_(std::move(lounges)), offersData_(std::move(offersData)) {}

// std::vector == needs the same length and the same elements in the same order, so the same
// lounges listed in another order compare unequal. OfferData elements match on identifiers alone.
bool operator==(const TerminalBenefits& a, const TerminalBenefits& b) {
    return a.terminal_ == b.terminal_ && a.lounges_ == b.lounges_ && a.offersData_ == b.offersData_;
}

AirportBenefits::AirportBenefits(Airport airport, std::vector<Terminal> terminals,
                                 std::vector<Lounge> lounges, std::vector<OfferData> offersData)
    : airport_(std::move(airport)), terminals_(std::move(terminals)), lounges_(std::move(lounges)),
      offersData_(std::move(offersData)) {}

// Airport equality covers texts and benefit flags; each of the three vectors must match element by
// element in order.
bool operator==(const AirportBenefits& a, const AirportBenefits& b) {
    return a.airport_ == b.airport_ && a.terminals_ == b.terminals_ && a.lounges_ == b.lounges_ &&
           a.offersData_ == b.offersData_;
}

AuthenticationState AuthenticationState::authenticated(UserProfile userProfile) {
    // in_place_index<0> places the profile in the variant's first alternative explicitly.
    return AuthenticationState(Value(std::in_place_index<0>, std::move(userProfile)));
}

AuthenticationState AuthenticationState::inauthenticated() {
    return AuthenticationState(Value(Inauthenticated{}));
}

AuthenticationState AuthenticationState::sessionExpired() {
    return AuthenticationState(Value(SessionExpired{}));
}

// Returns a copy of the profile when authenticated and std::nullopt in both other states, so this
// call cannot tell inauthenticated from session expired.
std::optional<UserProfile> AuthenticationState::userProfile() const {
    if (const auto* profile = std::get_if<UserProfile>(&value_)) return *profile;
    return std::nullopt;
}

// Two states are equal only when they hold the same alternative and those held values compare
// equal; two authenticated states therefore compare their profiles field by field.
bool operator==(const AuthenticationState& a, const AuthenticationState& b) { return a.value_ == b.value_; }

}  // namespace domain
