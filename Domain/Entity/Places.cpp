#include "Domain/Entity/Airport.h"
#include "Domain/Entity/Terminal.h"

#include <utility>

#include "Domain/Entity/TextEquality.h"

namespace domain {

using detail::textEqual;

Airport::Airport(std::string code, std::string name, std::string city, std::string country,
                 bool hasLoungeBenefits, bool hasOfferBenefits)
    : code_(std::move(code)), name_(std::move(name)), city_(std::move(city)),
      country_(std::move(country)), hasLoungeBenefits_(hasLoungeBenefits),
      hasOfferBenefits_(hasOfferBenefits) {}

bool operator==(const Airport& a, const Airport& b) {
    return textEqual(a.code_, b.code_) && textEqual(a.name_, b.name_) &&
           textEqual(a.city_, b.city_) && textEqual(a.country_, b.country_) &&
           a.hasLoungeBenefits_ == b.hasLoungeBenefits_ && a.hasOfferBenefits_ == b.hasOfferBenefits_;
}

Terminal::Terminal(std::string code, std::string name, std::string airportCode)
    : code_(std::move(code)), name_(std::move(name)), airportCode_(std::move(airportCode)) {}

bool operator==(const Terminal& a, const Terminal& b) {
    return textEqual(a.code_, b.code_) && textEqual(a.name_, b.name_) &&
           textEqual(a.airportCode_, b.airportCode_);
}

}  // namespace domain
