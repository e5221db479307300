// SPDX-License-Identifier: MIT
#include "read_gate.h"

#include "pread_hook.h"

#include <QFileInfo>

#include <condition_variable>
#include <mutex>
#include <string>

namespace {

// Holds back reads of one file: both pread names lead through waitAtGate(), which sleeps while the
// gate is closed and the descriptor's file is the gated one. The state is shared by the whole
// process under gateLock, so a second ReadGate would take over the first one's path.
std::mutex gateLock;
std::condition_variable gateOpened;
std::string gatedPath;
bool closed = false;
bool readReached = false;

void waitAtGate(int descriptor)
{
    std::unique_lock<std::mutex> lock(gateLock);
    if (!closed || !readsFile(descriptor, gatedPath))
        return;
    readReached = true;
    // The wait releases the lock, so that open() and reached() can take it meanwhile.
    gateOpened.wait(lock, [] { return !closed; });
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
    // Links in /proc/self/fd hold resolved paths, so the name is resolved too; a missing file
    // gives an empty path, which matches no descriptor.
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
