// SPDX-License-Identifier: MIT
#include "read_gate.h"

#include <QFileInfo>

#include <condition_variable>
#include <mutex>
#include <string>

#include <dlfcn.h>
#include <limits.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

std::mutex gateLock;
std::condition_variable gateOpened;
std::string gatedPath;
bool closed = false;
bool readReached = false;

bool isGated(int descriptor)
{
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    return length > 0 && std::string(path, static_cast<std::size_t>(length)) == gatedPath;
}

void waitAtGate(int descriptor)
{
    std::unique_lock<std::mutex> lock(gateLock);
    if (!closed || !isGated(descriptor))
        return;
    readReached = true;
    gateOpened.wait(lock, [] { return !closed; });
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
    waitAtGate(descriptor);
    return systemPread()(descriptor, into, length, offset);
}

extern "C" ssize_t pread(int descriptor, void *into, std::size_t length, off_t offset)
{
    return pread64(descriptor, into, length, offset);
}

ReadGate::ReadGate(const QString &fileName)
{
    const std::lock_guard<std::mutex> lock(gateLock);
    gatedPath = QFileInfo(fileName).canonicalFilePath().toStdString();
    closed = true;
    readReached = false;
}

ReadGate::~ReadGate()
{
    open();
}

void ReadGate::open()
{
    {
        const std::lock_guard<std::mutex> lock(gateLock);
        closed = false;
    }
    gateOpened.notify_all();
}

bool ReadGate::reached() const
{
    const std::lock_guard<std::mutex> lock(gateLock);
    return readReached;
}
