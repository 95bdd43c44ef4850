// The message resource library: a shared library whose entry point VuskOrGetTxt answers every lookup.
#include <string>

#include "foundation/message_catalogue.h"
#include "zrkernel/string.h"
#include "zros/code_page.h"
#include "zros/dynamic_library.h"
#include "zros/notifier.h"

namespace {

// A notice caption keeps at most this many characters.
constexpr std::size_t kMaxCaptionLength = 812;

// Process-wide library state, null at load.
void* g_library = nullptr;
ZrMivoMessageFunction g_entryPoint = nullptr;

void NotifyLoadFailure(const wchar_t* captionFormat, const std::wstring& libraryName, const std::string& reason)
{
    std::wstring caption = captionFormat;
    caption.replace(caption.find(L"%s"), 2, libraryName);
    if (caption.size() > kMaxCaptionLength) caption.resize(kMaxCaptionLength);
    ZrOsNotify(caption.c_str(), ZrOsNarrowToWide(reason.c_str()).c_str());
}

}  // namespace

ZrMivoMessageFunction LoadedMessageFunction() { return g_entryPoint; }

bool ZrMivoLoadMessageLibrary(const ZrString& libraryName)
{
    ZrMivoUnloadMessageLibrary();
    const std::wstring name = libraryName.GetText() ? libraryName.GetText() : L"";
    std::string reason;
    void* library = ZrOsLoadLibrary(ZrOsWideToUtf8(name.c_str()).c_str(), &reason);
    if (!library) {
        NotifyLoadFailure(L"Error in loading resource DLL %s", name, reason);
        return false;
    }
    void* entry = ZrOsFindSymbol(library, "VuskOrGetTxt", &reason);
    if (!entry) {
        // Without its entry point the library can answer nothing: it is not kept.
        NotifyLoadFailure(L"No message function in DLL %s", name, reason);
        ZrOsFreeLibrary(library);
        return false;
    }
    g_library = library;
    g_entryPoint = reinterpret_cast<ZrMivoMessageFunction>(entry);
    return true;
}

int ZrMivoUnloadMessageLibrary()
{
    ZrOsFreeLibrary(g_library);
    g_library = nullptr;
    g_entryPoint = nullptr;
    return 0;
}
