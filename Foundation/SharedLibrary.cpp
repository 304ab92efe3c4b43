#include "Foundation/SharedLibrary.h"

#include <dlfcn.h>

namespace foundation {

namespace {
std::string loaderError()
{
    const char* reason = dlerror();
    return reason ? reason : "unknown reason";
}
} // namespace

SharedLibrary::SharedLibrary(const std::string& name) : name_(name), handle_(dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_)
        throw SharedLibraryError("cannot load " + name_ + ": " + loaderError());
}

void* SharedLibrary::address(const char* symbol) const
{
    dlerror();
    void* address = dlsym(handle_, symbol);
    if (!address)
        throw SharedLibraryError(name_ + " has no " + symbol + ": " + loaderError());
    return address;
}

} // namespace foundation
