#pragma once

#include <dlfcn.h>
#include <link.h>

#include <string>

namespace foundation::testing {

// For tests: the soname recorded in the library that the dynamic loader opens as `name`; empty when
// it cannot be opened or records none. A library opened by its soname keeps opening when a patch
// release replaces the file, whose own name carries the full version.
inline std::string loadedSoname(const std::string& name)
{
    void* handle = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return {};
    std::string soname;
    link_map* library = nullptr;
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && library) {
        // The loader has relocated the addresses in the dynamic section it keeps.
        const char* strings = nullptr;
        const ElfW(Dyn)* entry = nullptr;
        for (const ElfW(Dyn)* dynamic = library->l_ld; dynamic->d_tag != DT_NULL; ++dynamic) {
            if (dynamic->d_tag == DT_STRTAB)
                strings = reinterpret_cast<const char*>(dynamic->d_un.d_ptr);
            else if (dynamic->d_tag == DT_SONAME)
                entry = dynamic;
        }
        if (strings && entry)
            soname = strings + entry->d_un.d_val;
    }
    ::dlclose(handle);
    return soname;
}

} // namespace foundation::testing
