/*
 * Makes temporary files impossible by pointing TMPDIR at a directory that does not exist, then
 * checks what OpenTemporaryFile reports and how LookupMessage recovers once TMPDIR is usable
 * again.
 */
#include <gtest/gtest.h>
#include <string>

#include "foundation/message_catalogue.h"
#include "message_catalogue_writer.h"

namespace {

TEST(OpenTemporaryFile, FailureIsToldOnStandardErrorOnlyAndGivesNull)
{
    TemporaryDirectory directory;
    const std::string missing = directory.Path() + "/absent";
    ScopedEnvironment tmpdir("TMPDIR", missing.c_str());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::FILE* file = OpenTemporaryFile();
    // Both captures end before the first expectation, so a failure message from the test framework
    // is not swallowed.
    const std::string error = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(error, "_sopen() File or path not found " + missing + "/vokXXXXXX\n");
    EXPECT_EQ(out, "");  // the closing advice goes to PrintMessage, which writes nothing
}

TEST(OpenTemporaryFile, CatalogueWithoutTemporaryFileIsNotRegistered)
{
    TemporaryDirectory directory;
    ScopedEnvironment messages("VUSKMSGS", directory.Path().c_str());
    ScopedEnvironment language("VUSKLNG", "ENU");
    // A name of its own keeps a catalogue registered by another test from answering this lookup.
    const std::wstring name = UniqueCatalogueName(L"NOTMP");
    WriteMessageCatalogue(directory.Path(), name, L"ENU", L"1:found\n");
    const std::wstring key = name + L":1";
    {
        ScopedEnvironment tmpdir("TMPDIR", (directory.Path() + "/absent").c_str());
        testing::internal::CaptureStderr();
        EXPECT_STREQ(LookupMessage(key.c_str(), L"default"), L"default");
        // Ends the capture and drops the text, which the test above already checks.
        testing::internal::GetCapturedStderr();
    }
    // Leaving the block has restored TMPDIR. Had the failed attempt been remembered, this would
    // still give the default.
    EXPECT_STREQ(LookupMessage(key.c_str(), L"default"), L"found");  // the next lookup tries again
}

}  // namespace
