// SPDX-License-Identifier: MIT
// Every read of the file that VFV_STUCK_FILE names never returns, as a read from a
// network drive that went away can hang: a program's end must not wait for it. It puts
// its own pread in front of the C library's, linked into a test or preloaded
// (LD_PRELOAD) into the real program.
#include "pread_hook.h"

#include <cstdlib>

#include <stdlib.h>

namespace {

bool isStuck(int descriptor)
{
    const char *stuckFile = std::getenv("VFV_STUCK_FILE");
    char stuckPath[PATH_MAX];
    if (!stuckFile || !::realpath(stuckFile, stuckPath))
        return false;
    return readsFile(descriptor, stuckPath);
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
