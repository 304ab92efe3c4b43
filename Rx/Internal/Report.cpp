#include <cstdio>

#include "Rx/Observable.h"

namespace rx::detail {

namespace {

void report(const char* what, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rx: %s: %s\n", what, e.what());
    } catch (...) {
        std::fprintf(stderr, "rx: %s\n", what);
    }
}

}  // namespace

void reportUnhandledError(const std::exception_ptr& error) { report("unhandled error", error); }

void reportBindingError(const std::exception_ptr& error) { report("binding error", error); }

}  // namespace rx::detail
