#pragma once

#include <stdexcept>

namespace external {

// A code or key that matches nothing stored: the error of a stream for an unknown airport,
// terminal, lounge or offer, of a missing offer code, or of an empty token supply.
class NotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace external
