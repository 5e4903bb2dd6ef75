/*
 * Loads a library and looks up its symbols through the dynamic loader, handing failures back as
 * text.
 */
#include "platform/services/SharedLibrary.h"

#include <dlfcn.h>

namespace gemhop::platform {

std::optional<SharedLibrary> SharedLibrary::open(const std::string& fileName, std::string& error) {
    void* handle = ::dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        error = reason ? reason : fileName + " cannot be loaded";
        return std::nullopt;
    }
    return SharedLibrary(fileName, handle);
}

void* SharedLibrary::symbol(const char* name, std::string& error) const {
    ::dlerror();
    void* address = ::dlsym(handle_, name);
    if (!address) {
        // Earlier failures are kept: two missing symbols in liba.so give "liba.so has no x;
        // liba.so has no y".
        if (!error.empty()) error += "; ";
        error += fileName_ + " has no " + name;
    }
    return address;
}

}  // namespace gemhop::platform
