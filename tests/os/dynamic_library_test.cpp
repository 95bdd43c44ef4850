#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "zros/dynamic_library.h"

namespace {

TEST(DynamicLibrary, LoadsFindsAndReportsWhatIsMissing)
{
    std::string error;
    void* library = ZrOsLoadLibrary("libc.so.6", &error);
    ASSERT_NE(library, nullptr) << error;
    using Length = std::size_t (*)(const char*);
    const auto length = reinterpret_cast<Length>(ZrOsFindSymbol(library, "strlen", &error));
    ASSERT_NE(length, nullptr) << error;
    EXPECT_EQ(length("four"), 4u);
    EXPECT_EQ(ZrOsFindSymbol(library, "NoSuchSymbolAnywhere", &error), nullptr);
    EXPECT_NE(error.find("NoSuchSymbolAnywhere"), std::string::npos) << error;
    ZrOsFreeLibrary(library);

    EXPECT_EQ(ZrOsLoadLibrary("/nonexistent/libnothing.so", &error), nullptr);
    EXPECT_NE(error.find("libnothing"), std::string::npos) << error;
    EXPECT_EQ(ZrOsLoadLibrary(nullptr, &error), nullptr);
    ZrOsFreeLibrary(nullptr);
}

}  // namespace
