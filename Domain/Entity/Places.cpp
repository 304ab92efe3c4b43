/*
 * Defines Airport and Terminal. An Airport keeps its four texts in one shared, immutable Texts
 * block, so copies of an Airport share the same strings. noTexts supplies one static,
 * default-built Texts.
 */
#include "Domain/Entity/Airport.h"
#include "Domain/Entity/Terminal.h"

#include <utility>

#include "Domain/Entity/TextEquality.h"

namespace domain {

using detail::textEqual;

// All four texts go into one shared_ptr to a const Texts, so copying the Airport copies only the
// pointer.
Airport::Airport(std::string code, std::string name, std::string city, std::string country,
                 bool hasLoungeBenefits, bool hasOfferBenefits)
    : texts_(std::make_shared<const Texts>(Texts{std::move(code), std::move(name), std::move(city),
                                                  std::move(country)})),
      hasLoungeBenefits_(hasLoungeBenefits),
      hasOfferBenefits_(hasOfferBenefits) {}

// A function-local static is built on the first call with thread-safe initialisation, and every
// call returns that same object.
const Airport::Texts& Airport::noTexts() {
    static const Texts none;
    return none;
}

// Pointer equality is a shortcut, since copies of one Airport share texts_ and skip the four text
// comparisons. Otherwise each text is compared canonically, and the two benefit flags are compared
// either way.
bool operator==(const Airport& a, const Airport& b) {
    const bool sameTexts = a.texts_ == b.texts_ ||
        (textEqual(a.code(), b.code()) && textEqual(a.name(), b.name()) && textEqual(a.city(), b.city()) &&
         textEqual(a.country(), b.country()));
    return sameTexts && a.hasLoungeBenefits_ == b.hasLoungeBenefits_ && a.hasOfferBenefits_ == b.hasOfferBenefits_;
}

Terminal::Terminal(std::string code, std::string name, std::string airportCode)
    : code_(std::move(code)), name_(std::move(name)), airportCode_(std::move(airportCode)) {}

bool operator==(const Terminal& a, const Terminal& b) {
    return textEqual(a.code_, b.code_) && textEqual(a.name_, b.name_) &&
           textEqual(a.airportCode_, b.airportCode_);
}

}  // namespace domain
