#pragma once
// Shared libraries loaded at run time.
#include <string>

// Loads the shared library at path (UTF-8) and gives its handle, or null with the system's reason in *error.
void* ZrOsLoadLibrary(const char* path, std::string* error);

// The address of the named symbol in a loaded library, or null with the system's reason in *error.
void* ZrOsFindSymbol(void* library, const char* name, std::string* error);

// Releases a handle that ZrOsLoadLibrary gave; null is ignored.
void ZrOsFreeLibrary(void* library);
