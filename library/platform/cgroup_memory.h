// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the process's cgroup (version 2) lets it still take: the least that memory.max
// leaves above memory.current, over its own group and every group above it. Containers
// and desktop session slices set such limits; the system's free memory does not show
// them. Nothing when no group sets a limit, or the groups are not of version 2.
//   "0::/user.slice/app.scope", app.scope 500/100, user.slice 300/250 => 50
// procSelfCgroup is what /proc/self/cgroup holds; cgroupRoot where cgroup2 is mounted.
std::optional<qint64> cgroupMemoryLeft(const QByteArray &procSelfCgroup, const QString &cgroupRoot);
