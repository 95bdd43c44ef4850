// A message resource library for the tests. Its entry point answers by key:
//   "LIB:ZERO"  -> 0 (nothing written);
//   "LIB:THROW" -> throws;
//   "LIB:LONG"  -> fills the whole buffer without a terminator;
//   any other   -> "library text for " followed by the key.
#include <cwchar>
#include <stdexcept>

extern "C" __attribute__((visibility("default"))) int VuskOrGetTxt(const wchar_t* key, const wchar_t*, wchar_t* buffer, int bufferSize)
{
    if (std::wcscmp(key, L"LIB:ZERO") == 0) return 0;
    if (std::wcscmp(key, L"LIB:THROW") == 0) throw std::runtime_error("message function failed");
    if (std::wcscmp(key, L"LIB:LONG") == 0) {
        for (int i = 0; i < bufferSize; ++i) buffer[i] = L'x';
        return 1;
    }
    std::swprintf(buffer, static_cast<std::size_t>(bufferSize), L"library text for %ls", key);
    return 1;
}
