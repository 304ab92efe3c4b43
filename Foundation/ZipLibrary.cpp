/*
 * Opens libzip by its soname on first use and fills a ZipLibrary with its functions, each looked
 * up by name, keeping the result for the rest of the process.
 */
#include "Foundation/ZipLibrary.h"

#include "Foundation/SharedLibrary.h"

namespace foundation {

const ZipLibrary& zipLibrary()
{
    // A function-local static is initialized once, even with concurrent callers; if the lambda
    // throws, it stays uninitialized and the next call runs the lambda again.
    static const ZipLibrary functions = [] {
        const SharedLibrary library(VELTORA_LIBZIP_SONAME);
        // Value-initialized, so every pointer starts null before resolve fills it.
        ZipLibrary zip{};
        // Each call passes a member, whose type is the declared signature of that libzip function,
        // together with the exported name to look up.
        library.resolve(zip.zip_close, "zip_close");
        library.resolve(zip.zip_discard, "zip_discard");
        library.resolve(zip.zip_error_fini, "zip_error_fini");
        library.resolve(zip.zip_error_init, "zip_error_init");
        library.resolve(zip.zip_error_strerror, "zip_error_strerror");
        library.resolve(zip.zip_fclose, "zip_fclose");
        library.resolve(zip.zip_file_add, "zip_file_add");
        library.resolve(zip.zip_fopen_index, "zip_fopen_index");
        library.resolve(zip.zip_fread, "zip_fread");
        library.resolve(zip.zip_get_num_entries, "zip_get_num_entries");
        library.resolve(zip.zip_open_from_source, "zip_open_from_source");
        library.resolve(zip.zip_source_buffer, "zip_source_buffer");
        library.resolve(zip.zip_source_buffer_create, "zip_source_buffer_create");
        library.resolve(zip.zip_source_close, "zip_source_close");
        library.resolve(zip.zip_source_free, "zip_source_free");
        library.resolve(zip.zip_source_keep, "zip_source_keep");
        library.resolve(zip.zip_source_open, "zip_source_open");
        library.resolve(zip.zip_source_read, "zip_source_read");
        library.resolve(zip.zip_source_seek, "zip_source_seek");
        library.resolve(zip.zip_source_tell, "zip_source_tell");
        library.resolve(zip.zip_stat_index, "zip_stat_index");
        library.resolve(zip.zip_stat_init, "zip_stat_init");
        return zip;
    }();
    return functions;
}

} // namespace foundation
