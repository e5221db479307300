// SPDX-License-Identifier: MIT
#include "library/platform/cgroup_memory.h"

#include <QFile>

#include <algorithm>

namespace {

// The group's path under the root: the version 2 line is "0::<path>".
std::optional<QString> unifiedGroup(const QByteArray &procSelfCgroup)
{
    for (const QByteArray &line : procSelfCgroup.split('\n')) {
        if (line.startsWith("0::/"))
            return QString::fromUtf8(line.sliced(3));
    }
    return std::nullopt;
}

// A file's one number; nothing for "max", a missing file or anything else.
std::optional<qint64> numberIn(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool isNumber = false;
    const qint64 number = file.readAll().trimmed().toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<qint64> cgroupMemoryLeft(const QByteArray &procSelfCgroup, const QString &cgroupRoot)
{
    std::optional<QString> group = unifiedGroup(procSelfCgroup);
    if (!group)
        return std::nullopt;
    std::optional<qint64> least;
    // The root group sets no limit of its own.
    for (QString path = *group; path.size() > 1;
         path.truncate(std::max<qsizetype>(1, path.lastIndexOf(u'/')))) {
        const QString folder = cgroupRoot + path;
        const std::optional<qint64> limit = numberIn(folder + QStringLiteral("/memory.max"));
        const std::optional<qint64> used = numberIn(folder + QStringLiteral("/memory.current"));
        if (!limit || !used)
            continue;
        const qint64 left = std::max<qint64>(0, *limit - *used);
        least = least ? std::min(*least, left) : left;
    }
    return least;
}
