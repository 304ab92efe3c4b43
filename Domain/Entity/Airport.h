#pragma once

#include <memory>
#include <string>

namespace domain {

// An airport of the programme, identified by its IATA code. The two benefit flags are the only
// fields of any entity that can change after creation.
class Airport {
public:
    Airport(std::string code, std::string name, std::string city, std::string country,
            bool hasLoungeBenefits, bool hasOfferBenefits);

    // Copies share the texts, which never change, so a list of thousands is copied cheaply. A
    // moved-from airport has empty texts.
    const std::string& code() const { return texts().code; }
    const std::string& name() const { return texts().name; }
    const std::string& city() const { return texts().city; }
    const std::string& country() const { return texts().country; }
    bool hasLoungeBenefits() const { return hasLoungeBenefits_; }
    bool hasOfferBenefits() const { return hasOfferBenefits_; }

    void setHasLoungeBenefits(bool value) { hasLoungeBenefits_ = value; }
    void setHasOfferBenefits(bool value) { hasOfferBenefits_ = value; }

    friend bool operator==(const Airport& a, const Airport& b);

private:
    struct Texts {
        std::string code;
        std::string name;
        std::string city;
        std::string country;
    };
    const Texts& texts() const { return texts_ ? *texts_ : noTexts(); }
    static const Texts& noTexts();

    std::shared_ptr<const Texts> texts_;
    bool hasLoungeBenefits_;
    bool hasOfferBenefits_;
};

}  // namespace domain
