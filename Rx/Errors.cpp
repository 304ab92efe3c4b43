/*
 * Gives each RxError code its message and creates or tests RxError codes through
 * std::exception_ptr.
 */
#include "Rx/Errors.h"

namespace rx {

const char* RxError::what() const noexcept {
    switch (code_) {
        case Code::noElements: return "Sequence doesn't contain any elements.";
        case Code::moreThanOneElement: return "Sequence contains more than one element.";
        case Code::timeout: return "Sequence timeout.";
        case Code::disposed: return "Object was already disposed.";
    }
    // Reached only for a value outside the enumerators, such as one made by a cast.
    return "Unknown error.";
}

std::exception_ptr makeRxError(RxError::Code code) { return std::make_exception_ptr(RxError(code)); }

// Rethrows to inspect the exception: a null pointer, or any exception other than RxError, gives
// false.
bool isRxError(const std::exception_ptr& e, RxError::Code code) {
    if (!e) return false;
    try {
        std::rethrow_exception(e);
    } catch (const RxError& error) {
        return error.code() == code;
    } catch (...) {
        return false;
    }
}

}  // namespace rx
