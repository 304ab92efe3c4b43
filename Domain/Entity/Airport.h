#pragma once

#include <string>

namespace domain {

// An airport of the programme, identified by its IATA code. The two benefit flags are the only
// fields of any entity that can change after creation.
class Airport {
public:
    Airport(std::string code, std::string name, std::string city, std::string country,
            bool hasLoungeBenefits, bool hasOfferBenefits);

    const std::string& code() const { return code_; }
    const std::string& name() const { return name_; }
    const std::string& city() const { return city_; }
    const std::string& country() const { return country_; }
    bool hasLoungeBenefits() const { return hasLoungeBenefits_; }
    bool hasOfferBenefits() const { return hasOfferBenefits_; }

    void setHasLoungeBenefits(bool value) { hasLoungeBenefits_ = value; }
    void setHasOfferBenefits(bool value) { hasOfferBenefits_ = value; }

    friend bool operator==(const Airport& a, const Airport& b);

private:
    std::string code_;
    std::string name_;
    std::string city_;
    std::string country_;
    bool hasLoungeBenefits_;
    bool hasOfferBenefits_;
};

}  // namespace domain
