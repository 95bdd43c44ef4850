// ZrString: the reference-counted wide string.
#include "zrkernel/string.h"

#include <cwchar>
#include <string>

#include "zros/code_page.h"

ZrString::Rep* ZrString::NewRep(const wchar_t* text, unsigned length)
{
    Rep* rep = new Rep{nullptr, 1};
    if (text) {
        rep->text = new wchar_t[length + 1];
        std::wmemcpy(rep->text, text, length);
        rep->text[length] = L'\0';
    }
    return rep;
}

void ZrString::FreeRep(Rep* rep)
{
    delete[] rep->text;
    delete rep;
}

void ZrString::Drop()
{
    if (--m_rep->count == 0) FreeRep(m_rep);
}

ZrString::ZrString(const char* text)
{
    if (!text) {
        m_rep = NewRep(nullptr, 0);
        return;
    }
    const std::wstring wide = ZrOsNarrowToWide(text);
    m_rep = NewRep(wide.c_str(), static_cast<unsigned>(wide.size()));
}

ZrString::ZrString(const wchar_t* text) : m_rep(NewRep(text, text ? static_cast<unsigned>(std::wcslen(text)) : 0)) {}

ZrString::ZrString(const ZrString& other) : m_rep(other.m_rep) { ++m_rep->count; }

ZrString::~ZrString() { Drop(); }

// The source's count goes up before this one drops, so self-assignment is safe.
ZrString& ZrString::operator=(const ZrString& other)
{
    ++other.m_rep->count;
    Drop();
    m_rep = other.m_rep;
    return *this;
}

ZrString& ZrString::operator=(const wchar_t* text)
{
    const ZrString temporary(text);
    return *this = temporary;
}

int ZrString::Find(const wchar_t* needle) const
{
    if (!m_rep->text || m_rep->text[0] == L'\0' || !needle) return -1;
    const wchar_t* hit = std::wcsstr(m_rep->text, needle);
    return hit ? static_cast<int>(hit - m_rep->text) : -1;
}
