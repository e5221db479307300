// SPDX-License-Identifier: MIT
// Every read of the file that VFV_STUCK_FILE names never returns, as a read from a
// network drive that went away can hang: a program's end must not wait for it. It puts
// its own pread in front of the C library's, linked into a test or preloaded
// (LD_PRELOAD) into the real program.
#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool isStuck(int descriptor)
{
    const char *stuckFile = std::getenv("VFV_STUCK_FILE");
    char stuckPath[PATH_MAX];
    if (!stuckFile || !::realpath(stuckFile, stuckPath))
        return false;
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    return length > 0 && std::string(path, static_cast<std::size_t>(length)) == stuckPath;
}

using Pread = ssize_t (*)(int, void *, std::size_t, off_t);

Pread systemPread()
{
    static const auto pread = reinterpret_cast<Pread>(dlsym(RTLD_NEXT, "pread64"));
    return pread;
}

} // namespace

// Both names: the headers call pread64 pread where files have 64-bit offsets anyway.
extern "C" ssize_t pread64(int descriptor, void *into, std::size_t length, off_t offset)
{
    if (isStuck(descriptor)) {
        for (;;)
            ::pause();
    }
    return systemPread()(descriptor, into, length, offset);
}

extern "C" ssize_t pread(int descriptor, void *into, std::size_t length, off_t offset)
{
    return pread64(descriptor, into, length, offset);
}
