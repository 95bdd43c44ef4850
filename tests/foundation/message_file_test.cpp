#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>

#include "foundation/message_catalogue.h"
#include "message_catalogue_writer.h"

namespace {

std::string ReadWhole(const std::string& path)
{
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<char>(c));
        std::fclose(file);
    }
    return bytes;
}

TEST(MessageFileBlock, RestoreUndoesScrambleForEveryLength)
{
    std::mt19937 random(7);
    for (std::size_t size = 0; size <= 256; ++size) {
        std::string plain(size, '\0');
        for (char& c : plain) c = static_cast<char>(random());
        std::string block = plain;
        ScrambleMessageFileBlock(reinterpret_cast<unsigned char*>(block.data()), block.size());
        if (size > 1) {
            EXPECT_NE(block, plain) << size;
        }
        EXPECT_EQ(block[0], plain[0]);  // the first byte of a block is kept
        RestoreMessageFileBlock(reinterpret_cast<unsigned char*>(block.data()), block.size());
        EXPECT_EQ(block, plain) << size;
    }
}

TEST(MessageFile, LibraryWriterAndTestWriterAgree)
{
    TemporaryDirectory directory;
    const std::wstring text = L"1:one\n2:\U0001F600 two\n" + std::wstring(300, L'z') + L"\n";
    const std::string ours = directory.Path() + "/ours";
    ASSERT_TRUE(WriteMessageFile(ours.c_str(), L"CAT", L"ENU", text.c_str()));
    const std::string theirs = directory.Path() + "/theirs";
    ASSERT_TRUE(WriteScrambledFile(theirs, PlainMessageFileBytes(L"CAT", L"ENU", text)));
    EXPECT_EQ(ReadWhole(ours), ReadWhole(theirs));
    EXPECT_FALSE(WriteMessageFile(ours.c_str(), std::wstring(300, L'N').c_str(), L"ENU", L""));  // header too long
}

TEST(MessageFile, ReadRestoresTheTextAfterTheHeader)
{
    TemporaryDirectory directory;
    const std::wstring text = std::wstring(200, L'q') + L"\n9:nine\n";  // the text spans three blocks
    const std::string path = directory.Path() + "/f";
    const std::string plain = PlainMessageFileBytes(L"CAT", L"ENU", text);
    ASSERT_TRUE(WriteScrambledFile(path, plain));

    const int descriptor = open(path.c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(ReadMessageFile(descriptor, out, L"CAT", L"ENU"), 0);
    std::string restored(static_cast<std::size_t>(std::ftell(out)), '\0');
    std::rewind(out);
    ASSERT_EQ(std::fread(restored.data(), 1, restored.size(), out), restored.size());
    EXPECT_EQ(restored, plain.substr(256));
    std::fclose(out);

    lseek(descriptor, 0, SEEK_SET);
    out = std::tmpfile();
    EXPECT_EQ(ReadMessageFile(descriptor, out, L"CAT", L"FRA"), -1);
    lseek(descriptor, 0, SEEK_SET);
    EXPECT_EQ(ReadMessageFile(descriptor, out, L"CATS", L"ENU"), -1);
    std::fclose(out);
    close(descriptor);
}

TEST(MessageFile, HeaderText)
{
    EXPECT_EQ(MessageFileHeader(L"STEP", L"ENU"), "FICHIER de MESSAGES:STEP:ENU\n");
}

// Filling the process-wide table runs in a child process, so that the other tests keep room.
TEST(MessageCatalogueTable, HoldsAtMost256Catalogues)
{
    EXPECT_EXIT(
        {
            int registered = 0;
            while (OpenMessageCatalogue(UniqueCatalogueName(L"FILL").c_str(), nullptr, nullptr) >= 0) ++registered;
            const bool refused = OpenMessageCatalogue(L"ONE MORE", nullptr, nullptr) == -1;
            const bool defaultGiven = std::wstring(LookupMessage(L"AFTER:1", L"default")) == L"default";
            std::exit(registered <= kMaxMessageCatalogues && refused && defaultGiven ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
