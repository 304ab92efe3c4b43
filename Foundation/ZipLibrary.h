#pragma once

#include <zip.h>

namespace foundation {

// The libzip functions the app calls, from the library opened when they are first asked for:
// archives are read and written only when a membership card goes to the wallet, and a linked
// libzip would bring its compression and crypto libraries into every launch.
struct ZipLibrary {
    decltype(&::zip_close) zip_close;
    decltype(&::zip_discard) zip_discard;
    decltype(&::zip_error_fini) zip_error_fini;
    decltype(&::zip_error_init) zip_error_init;
    decltype(&::zip_error_strerror) zip_error_strerror;
    decltype(&::zip_fclose) zip_fclose;
    decltype(&::zip_file_add) zip_file_add;
    decltype(&::zip_fopen_index) zip_fopen_index;
    decltype(&::zip_fread) zip_fread;
    decltype(&::zip_get_num_entries) zip_get_num_entries;
    decltype(&::zip_open_from_source) zip_open_from_source;
    decltype(&::zip_source_buffer) zip_source_buffer;
    decltype(&::zip_source_buffer_create) zip_source_buffer_create;
    decltype(&::zip_source_close) zip_source_close;
    decltype(&::zip_source_free) zip_source_free;
    decltype(&::zip_source_keep) zip_source_keep;
    decltype(&::zip_source_open) zip_source_open;
    decltype(&::zip_source_read) zip_source_read;
    decltype(&::zip_source_seek) zip_source_seek;
    decltype(&::zip_source_tell) zip_source_tell;
    decltype(&::zip_stat_index) zip_stat_index;
    decltype(&::zip_stat_init) zip_stat_init;
};

// Opens the library on first use (thread-safe). Throws SharedLibraryError when it or one of its
// functions cannot be found; a later call tries again.
const ZipLibrary& zipLibrary();

} // namespace foundation
