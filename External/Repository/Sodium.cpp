/*
 * Opens libsodium on first use, initialises it and resolves the functions the data services call
 * into one shared table.
 */
#include "External/Repository/Sodium.h"

#include "Foundation/SharedLibrary.h"

namespace external {

const Sodium& sodium()
{
    // A static local is initialised once, under the language's own lock. If the lambda throws,
    // initialisation has not happened and the next call runs it again.
    static const Sodium functions = [] {
        const foundation::SharedLibrary library(VELTORA_LIBSODIUM_SONAME);
        decltype(&::sodium_init) initialise = nullptr;
        library.resolve(initialise, "sodium_init");
        if (initialise() < 0)
            throw foundation::SharedLibraryError("libsodium cannot be initialised");
        Sodium sodium{};
        library.resolve(sodium.crypto_generichash_final, "crypto_generichash_final");
        library.resolve(sodium.crypto_generichash_init, "crypto_generichash_init");
        library.resolve(sodium.crypto_generichash_update, "crypto_generichash_update");
        library.resolve(sodium.crypto_pwhash_str_verify, "crypto_pwhash_str_verify");
        library.resolve(sodium.sodium_bin2hex, "sodium_bin2hex");
        return sodium;
    }();
    return functions;
}

} // namespace external
