#pragma once

#include <cstddef>
#include <exception>
#include <functional>

namespace domain {

// An error enumeration without payloads, thrown or carried in a stream's error channel.
// `describe(Case)` is found next to the enumeration.
template <typename CaseT>
class ServiceError : public std::exception {
public:
    using Case = CaseT;

    explicit ServiceError(Case errorCase) noexcept : case_(errorCase) {}

    Case errorCase() const noexcept { return case_; }
    std::size_t hashValue() const noexcept { return static_cast<std::size_t>(case_); }
    const char* what() const noexcept override { return describe(case_); }

    friend bool operator==(const ServiceError& a, const ServiceError& b) noexcept { return a.case_ == b.case_; }

private:
    Case case_;
};

}  // namespace domain

template <typename Case>
struct std::hash<domain::ServiceError<Case>> {
    std::size_t operator()(const domain::ServiceError<Case>& error) const noexcept { return error.hashValue(); }
};
