// Loading a shared library and finding its symbols (dlopen, dlsym), with the last error kept.
#include "zros/dynamic_library.h"

#include <dlfcn.h>

namespace {

void TakeLastError(std::string* error)
{
    if (!error) return;
    const char* reason = dlerror();
    *error = reason ? reason : "unknown error";
}

}  // namespace

void* ZrOsLoadLibrary(const char* path, std::string* error)
{
    if (!path) {
        if (error) *error = "no library name";
        return nullptr;
    }
    // A local binding keeps the library's symbols from standing in for anyone else's.
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library) TakeLastError(error);
    return library;
}

void* ZrOsFindSymbol(void* library, const char* name, std::string* error)
{
    dlerror();  // clear a stale error: a symbol may legitimately have the address null
    void* symbol = dlsym(library, name);
    if (!symbol) TakeLastError(error);
    return symbol;
}

void ZrOsFreeLibrary(void* library)
{
    if (library) dlclose(library);
}
