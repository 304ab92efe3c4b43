#pragma once

#include <zip.h>

namespace foundation {

// The libzip functions the app calls, from the library loaded the first time they are asked
// for. Archives are only read and written when a membership card is added to the wallet; linked
// at build time, libzip would be loaded with its compression and crypto libraries at every
// launch, which costs a few milliseconds of every start.
struct ZipLibrary {
#define VELTORA_ZIP_FUNCTION(name) decltype(&::name) name;
#define VELTORA_ZIP_FUNCTIONS(X)                                                                                       \
    X(zip_close) X(zip_discard) X(zip_error_fini) X(zip_error_init) X(zip_error_strerror) X(zip_fclose)                \
    X(zip_file_add) X(zip_fopen_index) X(zip_fread) X(zip_get_num_entries) X(zip_open_from_source)                     \
    X(zip_source_buffer) X(zip_source_buffer_create) X(zip_source_close) X(zip_source_free) X(zip_source_keep)         \
    X(zip_source_open) X(zip_source_read) X(zip_source_seek) X(zip_source_tell) X(zip_stat_index) X(zip_stat_init)
    VELTORA_ZIP_FUNCTIONS(VELTORA_ZIP_FUNCTION)
#undef VELTORA_ZIP_FUNCTION
};

// Loads the library on first use (thread-safe). Throws std::runtime_error, saying why, when it
// or one of its functions cannot be found; a later call tries again.
const ZipLibrary& zipLibrary();

} // namespace foundation
