// SPDX-License-Identifier: MIT
// What Linux says of its memory and the process's limits; kept apart from the reader's
// system calls because it reads them through Qt.
#include "library/platform/memory_status.h"

#include "library/platform/cgroup_memory.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

// Only GNU's C library keeps freed memory that it can be asked to give back; musl and the
// others return it by themselves or not at all.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr qint64 kKibibyte = 1024;

// The fields of /proc/meminfo, in KiB; 0 for one that is missing.
qint64 memoryInfoField(const QByteArray &info, QByteArrayView field)
{
    for (const QByteArray &line : info.split('\n')) {
        if (line.startsWith(field) && line.size() > field.size() && line[field.size()] == ':')
            return line.sliced(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The pages the process holds in its address space and in its data segment, from
// /proc/self/statm.
std::optional<std::pair<qint64, qint64>> processSizes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    if (fields.size() < 6)
        return std::nullopt;
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    return std::pair{fields[0].toLongLong() * page, fields[5].toLongLong() * page};
}

// What a limit leaves above what the process holds; nothing for no limit.
std::optional<qint64> leftUnder(int resource, qint64 held)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return std::max<qint64>(0, static_cast<qint64>(limit.rlim_cur) - held);
}

} // namespace

std::optional<qint64> systemAvailableMemory()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray info = meminfo.readAll();
    if (!info.contains("MemAvailable:"))
        return std::nullopt;
    qint64 available =
        (memoryInfoField(info, "MemAvailable") + memoryInfoField(info, "SwapFree")) * kKibibyte;
    QFile cgroup(QStringLiteral("/proc/self/cgroup"));
    if (cgroup.open(QIODevice::ReadOnly)) {
        if (const auto left = cgroupMemoryLeft(cgroup.readAll(), QStringLiteral("/sys/fs/cgroup")))
            available = std::min(available, *left);
    }
    if (const auto sizes = processSizes()) {
        for (const std::optional<qint64> left :
             {leftUnder(RLIMIT_AS, sizes->first), leftUnder(RLIMIT_DATA, sizes->second)}) {
            if (left)
                available = std::min(available, *left);
        }
    }
    return available;
}

void returnFreedMemoryToSystem()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}
