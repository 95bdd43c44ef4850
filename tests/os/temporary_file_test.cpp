#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "message_catalogue_writer.h"
#include "zros/temporary_file.h"

namespace {

std::string LinkTarget(int descriptor)
{
    char target[4096];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), target, sizeof target - 1);
    return length < 0 ? std::string() : std::string(target, static_cast<std::size_t>(length));
}

TEST(TemporaryFile, IsReadWriteAndHasNoNameLeft)
{
    TemporaryDirectory directory;
    ScopedEnvironment tmpdir("TMPDIR", directory.Path().c_str());
    std::FILE* file = ZrOsOpenTemporaryFile();
    ASSERT_NE(file, nullptr);
    ASSERT_GE(std::fputs("hello", file), 0);
    std::rewind(file);
    char text[8] = {};
    ASSERT_NE(std::fgets(text, sizeof text, file), nullptr);
    EXPECT_STREQ(text, "hello");

    const std::string target = LinkTarget(fileno(file));
    EXPECT_EQ(target.rfind(directory.Path() + "/vok", 0), 0u) << target;
    EXPECT_NE(target.find("(deleted)"), std::string::npos) << target;
    struct stat info;
    EXPECT_NE(stat(target.substr(0, target.find(' ')).c_str(), &info), 0);  // the name is gone
    std::fclose(file);
}

TEST(TemporaryFile, TwoFilesAreDistinct)
{
    std::FILE* first = ZrOsOpenTemporaryFile();
    std::FILE* second = ZrOsOpenTemporaryFile();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    std::fputs("one", first);
    std::fflush(first);
    std::fseek(second, 0, SEEK_END);
    EXPECT_EQ(std::ftell(second), 0);
    std::fclose(first);
    std::fclose(second);
}

TEST(TemporaryFile, MissingDirectoryIsReportedAndGivesNull)
{
    TemporaryDirectory directory;
    const std::string missing = directory.Path() + "/absent";
    ScopedEnvironment tmpdir("TMPDIR", missing.c_str());
    testing::internal::CaptureStderr();
    std::FILE* file = ZrOsOpenTemporaryFile();
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(error, "_sopen() File or path not found " + missing + "/vokXXXXXX\n");
}

}  // namespace
