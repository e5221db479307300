// SPDX-License-Identifier: MIT
// Linux, macOS and the BSDs: a descriptor, opened without waiting, and pread.

#include "library/platform/system_calls.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SystemCalls {

// Opens a file and takes its type and size from the same descriptor, which the caller then owns
// until close(). Reads name their own offset, so the descriptor's file position plays no part.
OpenedFile openForReading(const char *utf8Name)
{
    const int descriptor = ::open(utf8Name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {.error = errno};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        // Saved first, since close() may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        return {.error = error};
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        // The error stays 0 here, which tells a refused file from one that failed to open.
        return {};
    }
    return {.handle = descriptor, .size = status.st_size, .ordinary = true};
}

void close(FileHandle handle)
{
    ::close(static_cast<int>(handle));
}

std::int64_t readAt(FileHandle handle, std::int64_t offset, char *into, std::int64_t length, int &error)
{
    std::int64_t done = 0;
    while (done < length) {
        // pread may give less than asked: with 10 wanted and 6 got, the next round asks for 4 at
        // offset + 6.
        const ssize_t read = ::pread(static_cast<int>(handle), into + done,
                                     static_cast<size_t>(length - done), static_cast<off_t>(offset + done));
        if (read == 0)
            break;
        if (read < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return -1;
        }
        done += read;
    }
    return done;
}

} // namespace SystemCalls
