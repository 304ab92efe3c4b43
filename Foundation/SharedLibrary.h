#pragma once

#include <stdexcept>
#include <string>

namespace foundation {

// A library or one of its functions that could not be found.
class SharedLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A shared library opened when it is first needed instead of linked: a linked library is loaded
// and bound at every launch, which costs the launch about half a millisecond for each one. The
// library stays loaded for the life of the process, since its functions are handed out.
class SharedLibrary {
public:
    // Opens `name` where the dynamic linker would look for it. Throws SharedLibraryError.
    explicit SharedLibrary(const std::string& name);

    // Sets `function` to the library's function `symbol`. Throws SharedLibraryError when the
    // library has none.
    template <class Function>
    void resolve(Function*& function, const char* symbol) const
    {
        function = reinterpret_cast<Function*>(address(symbol));
    }

private:
    void* address(const char* symbol) const;

    std::string name_;
    void* handle_;
};

} // namespace foundation
