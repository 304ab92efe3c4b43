#pragma once

#include <sodium.h>

namespace external {

// The libsodium functions the data services call, from the library opened (and initialised) when
// they are first asked for: a launch needs none of them, only a sign-in and the fingerprint of a
// data source that changed do.
struct Sodium {
    decltype(&::crypto_generichash_final) crypto_generichash_final;
    decltype(&::crypto_generichash_init) crypto_generichash_init;
    decltype(&::crypto_generichash_update) crypto_generichash_update;
    decltype(&::crypto_pwhash_str_verify) crypto_pwhash_str_verify;
    decltype(&::sodium_bin2hex) sodium_bin2hex;
};

// Thread-safe. Throws foundation::SharedLibraryError when the library or one of its functions
// cannot be found or it cannot be initialised; a later call tries again.
const Sodium& sodium();

} // namespace external
