#include "Foundation/ZipLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace foundation {

namespace {

ZipLibrary load()
{
    // Kept loaded for the life of the process: the functions are handed out.
    void* handle = dlopen(VELTORA_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        throw std::runtime_error(std::string("zip archives: cannot load " VELTORA_LIBZIP_SONAME ": ")
                                 + (reason ? reason : "unknown reason"));
    }
    ZipLibrary library{};
    const auto resolve = [handle](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function)
            throw std::runtime_error(std::string("zip archives: " VELTORA_LIBZIP_SONAME " has no ") + name);
    };
#define VELTORA_ZIP_RESOLVE(name) resolve(library.name, #name);
    VELTORA_ZIP_FUNCTIONS(VELTORA_ZIP_RESOLVE)
#undef VELTORA_ZIP_RESOLVE
    return library;
}

} // namespace

const ZipLibrary& zipLibrary()
{
    static std::mutex mutex;
    static ZipLibrary library;
    static bool loaded = false;
    std::lock_guard lock(mutex);
    if (!loaded) {
        library = load();
        loaded = true;
    }
    return library;
}

} // namespace foundation
