// Temporary files: mkstemp in the system temporary directory, unlinked at once.
#include "zros/temporary_file.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// The text for the error that refused the file, with %s standing for its path.
const char* CreationFailureText(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "_sopen() File or path not found %s\n";
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return "_sopen() Given path is a directory, or file %s is read-only, but an open-for-writing operation was attempted\n";
    case EEXIST:
        return "_sopen() _O_CREAT and _O_EXCL flags were specified, but filename %s already exists\n";
    case EINVAL:
        return "_sopen() Invalid oflag or shflag argument for %s\n";
    case EMFILE:
    case ENFILE:
        return "_sopen() No more file handles available for %s\n";
    default:
        return "_sopen() Unknown error on %s\n";
    }
}

}  // namespace

std::string ZrOsTemporaryDirectory()
{
    const char* fromEnvironment = std::getenv("TMPDIR");
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return P_tmpdir;
}

std::FILE* ZrOsOpenTemporaryFile()
{
    std::string pattern = ZrOsTemporaryDirectory();
    if (pattern.back() != '/') pattern.push_back('/');
    pattern += "vokXXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');

    // mkstemp creates the file exclusively and picks another name itself when one is taken.
    const int descriptor = mkstemp(path.data());
    if (descriptor < 0) {
        // The pattern names the path: what mkstemp leaves in its buffer after a failure is unspecified.
        std::fprintf(stderr, CreationFailureText(errno), pattern.c_str());
        return nullptr;
    }
    unlink(path.data());
    std::FILE* stream = fdopen(descriptor, "w+b");
    if (!stream) {
        std::fprintf(stderr, CreationFailureText(errno), path.data());
        close(descriptor);
    }
    return stream;
}
