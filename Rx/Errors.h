#pragma once

#include <exception>
#include <string>

namespace rx {

// Errors raised by the operators themselves.
class RxError : public std::exception {
public:
    enum class Code {
        noElements,          // a one-shot result from a source that ended without an element
        moreThanOneElement,  // a one-shot result from a source with a second element
        timeout,             // no element within the allowed time
        disposed,            // the object an operation needs is gone
    };

    explicit RxError(Code code) : code_(code) {}
    Code code() const { return code_; }
    const char* what() const noexcept override;

    friend bool operator==(const RxError& a, const RxError& b) { return a.code_ == b.code_; }

private:
    Code code_;
};

std::exception_ptr makeRxError(RxError::Code code);

// The code of an RxError carried by the pointer, or false when it carries something else.
bool isRxError(const std::exception_ptr& e, RxError::Code code);

}  // namespace rx
