// SPDX-License-Identifier: MIT
// Linux: the process's status (VmRSS, VmHWM and VmData), lines such as "VmHWM:    51200 kB".

#include "process_memory.h"

#include <QByteArray>
#include <QFile>

namespace {

// Reads the status text once and picks three fields out of it by the start of their lines; if even
// one is missing, no figures are given at all.
std::optional<qint64> fieldKiB(const QByteArray &status, QByteArrayView field)
{
    for (const QByteArray &line : status.split('\n')) {
        // For "VmHWM:    51200 kB" the rest of the line is trimmed to "51200 kB", and its first
        // word gives 51200.
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return std::nullopt;
}

} // namespace

std::optional<ProcessMemory> processMemory()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray status = file.readAll();
    const std::optional<qint64> resident = fieldKiB(status, "VmRSS:");
    const std::optional<qint64> peak = fieldKiB(status, "VmHWM:");
    const std::optional<qint64> data = fieldKiB(status, "VmData:");
    if (!resident || !peak || !data)
        return std::nullopt;
    return ProcessMemory{*resident, *peak, *data};
}
