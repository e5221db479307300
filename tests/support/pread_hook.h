// SPDX-License-Identifier: MIT
#pragma once

// What a pread put in front of the C library's needs, linked into a test or preloaded: the
// file a descriptor reads, and the C library's own pread to hand the read on to.
#include <string>

#include <dlfcn.h>
#include <limits.h>
#include <sys/types.h>
#include <unistd.h>

inline bool readsFile(int descriptor, const std::string &path)
{
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    return length > 0 && std::string(target, static_cast<std::size_t>(length)) == path;
}

using Pread = ssize_t (*)(int, void *, std::size_t, off_t);

inline Pread systemPread()
{
    static const auto pread = reinterpret_cast<Pread>(dlsym(RTLD_NEXT, "pread64"));
    return pread;
}
