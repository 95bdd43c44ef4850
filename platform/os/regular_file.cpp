// Reading a whole regular file, refusing anything that is not one.
#include "zros/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int ZrOsOpenRegularFileForReading(const char* path)
{
    if (!path) {
        errno = EINVAL;
        return -1;
    }
    // Non-blocking so that opening a FIFO returns at once; the type is then checked on the open descriptor
    // itself, so the file cannot be swapped between the check and the use.
    const int descriptor = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) return -1;
    struct stat status {};
    const int refusal = fstat(descriptor, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    if (refusal != 0) {
        close(descriptor);
        errno = refusal;
        return -1;
    }
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

bool ZrOsReadRegularFile(const char* path, std::string& contents)
{
    contents.clear();
    const int descriptor = ZrOsOpenRegularFileForReading(path);
    if (descriptor < 0) return false;
    char block[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t got = read(descriptor, block, sizeof block);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        contents.append(block, static_cast<std::size_t>(got));
    }
    close(descriptor);
    if (!ok) contents.clear();
    return ok;
}
