#pragma once
// Conversion of narrow text: UTF-8, with Latin-1 for byte sequences that are not valid UTF-8.
#include <string>

// The wide text of a narrow one; never fails.
std::wstring ZrOsNarrowToWide(const char* text);
